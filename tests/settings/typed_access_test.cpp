/*
 * Checks INI_READ and INI_WRITE with their type words N, L and C, and the error boxes they show.
 * Scripts acknowledge the boxes in the order in which the calls below them raise them, so calls
 * and script lines have to be changed together.
 */
#include <gmock/gmock.h>
#include <kreto/kreto.h>

#include "support/user.h"
#include "support/values.h"
#include "tests/settings/settings_files.h"

namespace kreto::test {
namespace {

using testing::HasSubstr;

void acknowledge(Desktop& desktop, const std::string& title, const std::string& text) {
  const Window box = desktop.waitFor(title);
  EXPECT_EQ(box.text(), text);
  EXPECT_EQ(box.icon(), BoxIcon::Error);
  box.press(Key::Enter);
}

TEST(TypedAccess, StoresEachTypeAndSeesWhatOthersWrote) {
  const Routine routine;
  // INI_WRITE leaves the stored number in this variable if it is declared. The text variable is
  // not declared here and must not be created.
  memvar::declarePrivate("INI_GrupaStavkaInteger");
  // The fraction is cut toward zero, so -3.9 is stored as -3.
  INI_WRITE("N", "S", "n", -3.9);
  EXPECT_EQ(memvar::get("INI_GrupaStavkaInteger"), -3);
  INI_WRITE("L", "S", "l", true);
  INI_WRITE();
  EXPECT_THAT(readFile(kSettingsFile), HasSubstr("[S]\r\nn=-3\r\nl=1\r\n"));
  EXPECT_THAT(INI_READ().asText(), testing::StartsWith("TAVO Systems "));
  EXPECT_FALSE(memvar::exists("INI_GrupaStavkaString"));

  writeFile(kSettingsFile, "[s]\nN = 12");
  EXPECT_EQ((Array{INI_READ("N", "S", "n"), INI_READ("L", "S", "n"), INI_READ("C", "S", "n")}),
            Value(Array{12, true, "12"}));
  EXPECT_EQ((Array{INI_READ("N", "S", "x"), INI_READ("L", "S", "x"), INI_READ("C", "S", "x")}),
            Value(Array{0, false, ""}));
}

TEST(TypedAccess, MakesAMissingFileSilently) {
  // The path in small letters must still be recognised as the settings file, because only then is
  // the mirror made as well. Another file gets just a header with its own path.
  EXPECT_TRUE(INI_KORISTI(lower(kSettingsFile)).isObject());
  EXPECT_EQ(readFile(kMirrorFile), kFactoryMirror);

  const std::string other = kProgramFolder + "\\ADS.INI";
  EXPECT_EQ(INI_READ("C", "S", "k", other), "");
  EXPECT_EQ(readFile(other), "[TAVO Systems]\r\ninifile=" + other + "\r\n");
}

// The type is checked before the file is touched, so not even an empty settings file is left.
TEST(TypedAccess, AValueOfTheWrongTypeWritesNothing) {
  EXPECT_EQ(errorOf([] { INI_WRITE("N", "S", "k", "20"); }),
            "INI_WRITE: argument 4 must be a number, not a text");
  EXPECT_THAT(errorOf([] { INI_WRITE("L", "S", "k"); }), HasSubstr("not NIL"));
  EXPECT_FALSE(exists(kSettingsFile));
}

TEST(TypedAccess, ReportsAWrongTypeWordAndAMissingFile) {
  const std::string missing = "Q:\\X.INI";
  User user([&](Desktop& desktop) {
    acknowledge(desktop, "INI_READ", "Čitanje iz INI fajla - Nešto debelo nije u redu");
    acknowledge(desktop, "INI_WRITE", "Upis u INI fajl - Nešto debelo nije u redu");
    acknowledge(desktop, "LEDRANOV.INI", "INI fajl\r\nQ:\\X.INI\r\nNE POSTOJI.");
    acknowledge(desktop, "Ne postoji fajl:", "INI fajl\r\nQ:\\X.INI\r\n ");
  });
  // Type words must match exactly: neither a small c nor a C with a blank is accepted.
  EXPECT_EQ(INI_READ("c"), NIL);
  INI_WRITE("C ");
  EXPECT_EQ(INI_OTVORI(missing), NIL);
  EXPECT_EQ(INI_READ("N", "S", "k", missing), 0);
}

TEST(TypedAccess, AWriteThatFailsIsToldNamingTheFile) {
  const std::string file = kProgramFolder + "\\ZAKLJUČANO.INI";
  writeFile(file, "[S]\r\nk=1\r\n");
  setReadOnly(file);
  User user([&](Desktop& desktop) {
    const Window box = desktop.waitFor(kUnsavedTitle);
    screenshot("settings_not_written");
    EXPECT_EQ(box.text(), file);
    box.press(Key::Enter);
    acknowledge(desktop, kUnsavedTitle, kSettingsFile);
  });
  EXPECT_EQ(INI_WRITE("C", "S", "k", "2", file), NIL);
  // The line break is refused and reported like a failed write, this time naming the settings file
  // because no path was given.
  EXPECT_EQ(INI_WRITE("C", "S", "v", "a\r\n[Admin]\r\nlozinka=0000"), NIL);
  EXPECT_EQ(INI_READ("C", "Admin", "lozinka"), "");
  EXPECT_EQ(INI_READ("C", "S", "k", file), "1");
  setReadOnly(file, false);
}

TEST(TypedAccess, SettingsThatCannotBeMadeAreReportedOnceForEachCall) {
  // A folder with the file's name keeps the file from being created, so each of the three calls
  // shows two boxes.
  makeFolder(kSettingsFile);
  User user([](Desktop& desktop) {
    for (int call = 0; call < 3; ++call) {
      acknowledge(desktop, "Ne postoji fajl:", "INI fajl\r\n" + kSettingsFile + "\r\n ");
      acknowledge(desktop, "Stop :: nema fajla", kSettingsFile);
    }
  });
  EXPECT_EQ(INI_READ(), NIL);
  EXPECT_EQ(CFG_EDITOR(), NIL);
  CFG_ZAPISI_PARAMETRE();
  EXPECT_FALSE(exists(kMirrorFile));
}

}  // namespace
}  // namespace kreto::test
