#include <gmock/gmock.h>
#include <kreto/kreto.h>
#include <kreto/system.h>

#include "support/files.h"
#include "support/host.h"
#include "support/user.h"

namespace kreto::test {
namespace {

using namespace testing;

/// Calls the export that its first argument names, and lingers at its end until the test lets it
/// go.
HOST_PROGRAM(installer) {
  atProgramEnd([] {
    tellTest("ending in " + currentFolder());
    hearTest();
    writeFile(folderOf(programPath()) + "\\ended");
  });
  callFunction(hostArguments()[0], ArgumentList("unused", hostArguments()[1]));
  tellTest("returned");
}

HOST_PROGRAM(updateProgram) {
  ASSERT_TRUE(replaceFile("updated", exists("ended") ? "after the end" : "too early"));
}

void waitForFile(const std::string& path) {
  waitUntil([&] { return exists(path); }, path);
}

void expectRefusal(const std::function<Value()>& install, const std::string& text) {
  const User user([&](Desktop& desktop) {
    const Window box = desktop.waitFor("STOP");
    EXPECT_THAT(box.text(), HasSubstr(text));
    EXPECT_EQ(box.icon(), BoxIcon::Error);
    box.press(Key::Enter);
  });
  EXPECT_EQ(install(), NIL);
}

TEST(Installation, TheUpdateProgramRunsInTheProgramFolderAfterTheCallerHasEnded) {
  const struct {
    std::string folder, update, line;
  } cases[] = {
      {kProgramFolder, "DOPUNA.EXE", "DOPUNA.EXE"},
      {kShare + "\\A & B (100%)", "Nova dopuna Š.exe", "\"Nova dopuna \xE6.exe\""},
  };
  for (const auto& [folder, update, line] : cases) {
    installHost("updateProgram", folder + "\\" + update);
    Host host("installer", {.path = folder + "\\PLATE.EXE",
                            .arguments = {"RUNSHELL_ADMIN1", update},
                            .folder = "E:\\"});
    EXPECT_EQ(host.readLine(), "ending in E:\\");
    EXPECT_EQ(readFile(folder + "\\START.CMD"), "@ECHO OFF\r\n" + line + "\r\n");
    // An interpreter that did not wait would be done by the time that a later one is.
    Host(commandInterpreter(), {.arguments = {"/C", commandInterpreter(), "/C", "exit"}}).wait();
    host.writeLine("");
    EXPECT_EQ(host.wait(), 0);
    waitForFile(folder + "\\updated");
    EXPECT_EQ(readFile(folder + "\\updated"), "after the end");
  }
}

TEST(Installation, WithoutTheExtractorNothingIsWritten) {
  expectRefusal([] { return RUNSHELL_ADMIN2("", "DOPUNA.ZIP"); },
                "INSTALACIJA Dopune Programa \r\n     DOPUNA.ZIP\r\nnije uspela jer nema fajla:\r\n"
                "     C:\\PAKET\\7za.exe\r\n \r\nPONOVITE INSTALACIJU");
  EXPECT_FALSE(exists("DOPUNA_UNZIP.CMD"));
}

TEST(Installation, ANameThatWouldChangeTheCommandIsRefused) {
  writeFile("7za.exe");
  for (const char* name : {"", "a&calc.exe", "%PATH%.exe", "a\r\ncalc", "..\\a.exe", "a\".exe"}) {
    expectRefusal([&] { return RUNSHELL_ADMIN1("", name); }, "naziv fajla nije dozvoljen");
  }
  expectRefusal([] { return RUNSHELL_ADMIN2("", "-oE.zip"); }, "naziv fajla nije dozvoljen");
  EXPECT_THAT(namesIn("."), Not(Contains(EndsWith(".CMD"))));
}

TEST(Installation, ACommandFileThatCannotBeWrittenIsReported) {
  writeFile("START.CMD", "old");
  setReadOnly("START.CMD");
  expectRefusal([] { return RUNSHELL_ADMIN1("", "DOPUNA.EXE"); },
                "se ne može upisati fajl:\r\n     C:\\PAKET\\START.CMD");
}

TEST(Installation, AnInterpreterThatCannotBeStartedIsReported) {
  const HeldFile interpreter(commandInterpreter());
  expectRefusal([] { return RUNSHELL_ADMIN1("", "DOPUNA.EXE"); }, "se ne može startovati fajl:");
}

TEST(DirectStart, StartsInTheProgramFolderAndEndsTheCaller) {
  installHost("updateProgram", "SETUP.EXE");
  Host host("installer", {.arguments = {"RUNSHELL_ADMIN3", "SETUP.EXE"}, .folder = "E:\\"});
  EXPECT_EQ(host.readLine(), "ending in C:\\PAKET");
  waitForFile("updated");
}

TEST(DirectStart, ARefusedStartAdvisesToRunAsAdministrator) {
  const User user([](Desktop& desktop) {
    const Window box = desktop.waitFor("Nemate Administratorske privilegije");
    EXPECT_THAT(box.text(), HasSubstr("instaliranje programa:\r\n        Dopuna\r\nMorate"));
    screenshot("administrator");
    box.press(Key::Enter);
  });
  EXPECT_EQ(RUNSHELL_ADMIN3("Dopuna", "NEMA.EXE"), true);
}

}  // namespace
}  // namespace kreto::test
