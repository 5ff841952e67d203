/*
 * Checks the factory reset, the getters and the saving of the configuration against real files.
 * INI_LEDRANOV_KREIRAJ(1) asks the user first, while the call without an argument shows no
 * question, so a User script needs one answer for each asking call, in the order of the calls. The
 * settings file, the mirror and the memory variables are compared because they have to agree
 * afterwards.
 */
#include <gmock/gmock.h>
#include <kreto/kreto.h>

#include "support/user.h"
#include "tests/settings/settings_files.h"

namespace kreto::test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char kQuestion[] = "Postavljanje Sistema na Default";

TEST(FactoryReset, AsksAndThenRebuildsEverything) {
  makeFolder(kProgramFolder + "\\DBF");
  // The rate of 18 marks the old file: it must survive the No and be gone after the Yes.
  writeFile(kSettingsFile, "[PDV]\r\nPDV_STOPA_OSNOVNA=18\r\n");
  User user([](Desktop& desktop) {
    desktop.waitFor(kQuestion).push(BoxButton::No);
    desktop.waitFor(kQuestion).push(BoxButton::Yes);
    desktop.waitFor("Sistem je postavljen na Default stanje").press(Key::Enter);
  });

  EXPECT_EQ(INI_LEDRANOV_KREIRAJ(1), false);
  EXPECT_THAT(readFile(kSettingsFile), HasSubstr("=18"));

  EXPECT_EQ(INI_LEDRANOV_KREIRAJ(1), true);
  EXPECT_THAT(readFile(kSettingsFile), Not(HasSubstr("[PDV]")));
  EXPECT_THAT(readFile(kSettingsFile), HasSubstr("inifile=" + testProgramPath()));
  EXPECT_EQ(readFile(kMirrorFile), kFactoryMirror);
  EXPECT_EQ(readFile(kProgramFolder + "\\DBF\\DRAJV.TVQ"), "A\r\n");
  EXPECT_EQ(memvar::get("CFG_PRINNAME"), "PDF995");
  EXPECT_EQ(memvar::get("CFG_fajl"), kMirrorFile);
}

TEST(FactoryReset, ThatCannotWriteDoesNotAnnounceSuccess) {
  writeFile(kSettingsFile, "[PDV]\r\n");
  // While the file is held the reset cannot write it. The mirror must not appear either, or it
  // would describe settings that were not stored.
  const HeldFile held(kSettingsFile);
  EXPECT_EQ(INI_LEDRANOV_KREIRAJ(), false);

  User user([](Desktop& desktop) {
    desktop.waitFor(kQuestion).push(BoxButton::Yes);
    const Window box = desktop.waitForAny();
    EXPECT_EQ(box.icon(), BoxIcon::Error);
    box.press(Key::Enter);
  });
  EXPECT_EQ(INI_LEDRANOV_KREIRAJ(1), false);
  EXPECT_FALSE(exists(kMirrorFile));
}

TEST(FactoryReset, WithoutADbfFolderLeavesOutOnlyItsFile) {
  User user([](Desktop& desktop) {
    desktop.waitFor(kQuestion).push(BoxButton::Yes);
    desktop.waitFor("Sistem je postavljen na Default stanje").press(Key::Enter);
  });
  EXPECT_EQ(INI_LEDRANOV_KREIRAJ(1), true);
  EXPECT_EQ(readFile(kMirrorFile), kFactoryMirror);
  EXPECT_FALSE(exists(kProgramFolder + "\\DBF"));
}

// A box lists the failed files in the order settings, mirror, drive. In the first round the
// settings file is still writable and really is reset, although the call returns false; in the
// second it is read-only too and heads the list.
TEST(FactoryReset, NamesTheFilesThatItCouldNotWrite) {
  const std::string drive = kProgramFolder + "\\DBF\\DRAJV.TVQ";
  writeFile(drive, "B\r\n");
  setReadOnly(drive);
  writeFile(kSettingsFile, "[PDV]\r\n");
  writeFile(kMirrorFile, "stari|");
  setReadOnly(kMirrorFile);
  User user([&](Desktop& desktop) {
    for (const auto& unwritten :
         {kMirrorFile + "\r\n" + drive, kSettingsFile + "\r\n" + kMirrorFile + "\r\n" + drive}) {
      desktop.waitFor(kQuestion).push(BoxButton::Yes);
      const Window box = desktop.waitFor(kUnsavedTitle);
      screenshot("factory_reset_unwritten");
      EXPECT_EQ(box.text(),
                "Sistem nije postavljen na default vrednosti,\r\n"
                "jer nisu upisani fajlovi:\r\n" +
                    unwritten);
      EXPECT_EQ(box.icon(), BoxIcon::Error);
      box.press(Key::Enter);
    }
  });

  EXPECT_EQ(INI_LEDRANOV_KREIRAJ(1), false);
  const std::string reset = readFile(kSettingsFile);
  EXPECT_THAT(reset, HasSubstr("[Ledranov_CFG]"));
  EXPECT_EQ(readFile(kMirrorFile), "stari|");

  setReadOnly(kSettingsFile);
  EXPECT_EQ(INI_LEDRANOV_KREIRAJ(1), false);
  EXPECT_EQ(readFile(kSettingsFile), reset);
  setReadOnly(kSettingsFile, false);
  setReadOnly(kMirrorFile, false);
  setReadOnly(drive, false);
}

TEST(Configuration, GettersReadTheFileEveryTime) {
  EXPECT_EQ(CFG_EDITOR(), "LIST");
  // The getter must pass over this value, because it reads the file and not the variable.
  memvar::assign("CFG_EDITOR", "unsaved");
  writeFile(kSettingsFile, "[Ledranov_CFG]\r\nCFG_EDITOR=INTERNI\r\nCFG_STAMPAC=DOS\r\n");

  EXPECT_EQ((Array{CFG_EDITOR(), CFG_STAMPAC(), CFG_ZIPDRAJV()}),
            Value(Array{"INTERNI", "DOS", ""}));
  LEDRANOV_INI_CFG();
  // The first eight fields are empty because the file lacks their keys; DOS, INTERNI and an empty
  // drive follow.
  EXPECT_EQ(readFile(kMirrorFile), "||||||||DOS|INTERNI||");
}

// NIL and 0 are not texts, so the stored values of their keys stay and CFG_SERVER is SERVERF again
// after the save. Of the three changes only the drive reaches the mirror, as F in place of E.
TEST(Configuration, SavingKeepsTheStoredKeyOfAValueThatIsNoText) {
  CFG_PROCITAJ_PARAMETRE();
  memvar::assign("CFG_SERVER", NIL);
  memvar::assign("CFG_LAN", 0);
  memvar::assign("CFG_ZIPDRAJV", "F");
  CFG_ZAPISI_PARAMETRE();

  EXPECT_EQ(readFile(kMirrorFile), replaceAll(kFactoryMirror, "|E|", "|F|"));
  EXPECT_EQ(memvar::get("CFG_SERVER"), "SERVERF");
}

TEST(Configuration, SavingIntoAMissingFileKeepsTheChanges) {
  CFG_PROCITAJ_PARAMETRE();
  memvar::assign("CFG_EDITOR", "NOTEPAD");
  // The save has to make the file anew and still store NOTEPAD, not the factory value LIST.
  eraseFile(kSettingsFile);
  CFG_ZAPISI_PARAMETRE();
  EXPECT_EQ(CFG_EDITOR(), "NOTEPAD");
}

}  // namespace
}  // namespace kreto::test
