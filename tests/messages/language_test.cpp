/*
 * Checks which language the messages use: a half of a bilingual text, both halves, or the texts of
 * a language package. The first two tests call the functions in this process. The last one needs a
 * program with its own path and package, so it starts the host program defined above it and
 * answers that program's boxes in the order of its calls.
 */
#include <gmock/gmock.h>
#include <kreto/kreto.h>

#include "support/files.h"
#include "support/host.h"
#include "support/user.h"
#include "support/values.h"

namespace kreto::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The right half is the default and ENG-YES picks the left one. A text without a bar has no right
// half and gives an empty text.
TEST(Language, TheSwitchPicksOneHalf) {
  EXPECT_EQ(LANGUAGE_DIFERENT("MESSAGE | PORUKA"), "PORUKA");
  EXPECT_EQ(LANGUAGE_DIFERENT("one"), "");
  INI_WRITE("C", "LANGUAGE", "language", "ENG-YES");
  EXPECT_EQ(LANGUAGE_DIFERENT("MESSAGE | PORUKA"), "MESSAGE");
}

TEST(Language, WithoutAPackageTheBoxesAreBilingual) {
  User user([](Desktop& desktop) {
    const Window missing = desktop.waitFor("No program | Nema programa");
    EXPECT_THAT(missing.texts(),
                Contains("No program | Nema programa\r\nTEST.EXE\r\nIn the folder | u folderu\r\n" +
                         kProgramFolder));
    screenshot("no_program");
    missing.press(Key::F1);
    desktop.waitFor("LEVEL PROGRAM (LINE)").press(Key::Enter);

    const Window locked = desktop.waitFor("Busy in Network | Zauzeto u Mreži");
    EXPECT_THAT(locked.texts(), Contains(HasSubstr("later\r\nSTOP fajl je zaključan\r\n")));
    screenshot("locked_table");
    locked.push("   OK   ");
  });
  NO_PROGRAM();
  LOCKED_DBF();
  // No function of that name is registered in this process; the host program below registers one.
  EXPECT_THAT(errorOf([] { INIAPP_CREATE(); }), HasSubstr("INIAPP_MAKE does not exist"));
}

HOST_PROGRAM(translated) {
  // Has to be registered before INIAPP_CREATE, which calls it and passes the path of the package
  // in the variable iniapp.
  registerFunction("INIAPP_MAKE", block([] {
                     tellTest(memvar::get<std::string>("iniapp"));
                     writeFile(memvar::get<std::string>("iniapp"),
                               "[MESSAGE]\r\nno_program_title=Fehlt\r\nlocked_dbf_title=Belegt\r\n"
                               "locked_dbf_text=Bitte | später\r\n");
                   }));
  INIAPP_CREATE();
  // The package exists by now: the test reads one path and answers one package box for the two
  // calls.
  INIAPP_CREATE();
  NO_PROGRAM("A.EXE", "D:", "own title", "own text", "confirmbox");
  LOCKED_DBF("own title", "own text", "CONFIRMBOX");
}

TEST(Language, ThePackageThatTheHostWritesTakesOver) {
  Desktop desktop;
  Host host("translated", {.path = kProgramFolder + "\\app.exe\\knjiga.exe"});
  // Just the ending of the file name is replaced; the folder, which also ends in .exe, keeps its
  // name. The path comes back in capitals.
  EXPECT_EQ(host.readLine(), kProgramFolder + "\\APP.EXE\\KNJIGA_LANG.INI");

  const Window made = desktop.waitFor("LANGUAGE PACKAGE");
  EXPECT_THAT(made.texts(), Contains(HasSubstr("Make Language Package\r\nKNJIGA_LANG.INI")));
  made.press(Key::Enter);
  const Window missing = desktop.waitFor("Fehlt");
  // The package wins over the title and text passed to the call. It has a title but no words for
  // the folder, so that line is empty and does not fall back to the built-in text.
  EXPECT_EQ(missing.text(), "Fehlt\r\nA.EXE\r\n\r\nD:");
  missing.press(Key::Enter);
  const Window locked = desktop.waitFor("Belegt");
  EXPECT_EQ(locked.text(), "Bitte\r\nspäter\r\n");
  locked.push(BoxButton::Cancel);
  EXPECT_EQ(host.wait(), 0);
}

}  // namespace
}  // namespace kreto::test
