#include <gmock/gmock.h>
#include <kreto/kreto.h>
#include <kreto/system.h>

#include "installs.h"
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

/// A program folder on the second drive, with the extractor and an update that brings A.EXE and
/// B.DLL anew and C.TXT besides.
class ArchiveInstallation : public Test {
 protected:
  void SetUp() override {
    duplicateFile(environmentVariable("KRETO_EXTRACTOR"), kFolder + "\\7za.exe");
    for (const char* name : {"A.EXE", "B.DLL", "C.TXT"}) {
      writeFile("E:\\NOVO\\" + std::string(name), std::string("new ") + name);
    }
    makeArchive(kFolder + "\\dopuna.zip",
                {"E:\\NOVO\\A.EXE", "E:\\NOVO\\B.DLL", "E:\\NOVO\\C.TXT"});
    writeFile(kFolder + "\\A.EXE", "old A.EXE");
    writeFile(kFolder + "\\B.DLL", "old B.DLL");
  }

  static void install() {
    Host host("installer", {.path = kFolder + "\\PLATE.EXE",
                            .arguments = {"RUNSHELL_ADMIN2", "dopuna.zip"},
                            .folder = "E:\\"});
    EXPECT_EQ(host.readLine(), "ending in E:\\");
    host.writeLine("");
    EXPECT_EQ(host.wait(), 0);
    waitForWhatItStarted(host);
  }

  /// What the files A.EXE, B.DLL and C.TXT hold.
  static std::vector<std::string> program() {
    std::vector<std::string> contents;
    for (const char* name : {"A.EXE", "B.DLL", "C.TXT"}) {
      const std::string path = kFolder + "\\" + name;
      contents.push_back(exists(path) ? readFile(path) : "");
    }
    return contents;
  }

  inline static const std::string kFolder = "E:\\PAKET";
  const std::vector<std::string> oldProgram = {"old A.EXE", "old B.DLL", ""};
  const std::vector<std::string> newProgram = {"new A.EXE", "new B.DLL", "new C.TXT"};
};

TEST_F(ArchiveInstallation, EveryFileOrNone) {
  writeFile(kFolder + "\\DOPUNA\\STARO.TXT", "an earlier copy");
  const std::string archive = readFile(kFolder + "\\dopuna.zip");
  const auto expectOld = [&](const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(program(), oldProgram);
    EXPECT_THAT(namesIn(kFolder),
                UnorderedElementsAre("7za.exe", "A.EXE", "B.DLL", "DOPUNA", "DOPUNA_UNZIP.CMD",
                                     "PLATE.EXE", "dopuna.zip", "dopuna.zip.INSTALACIJA", "ended"));
    EXPECT_THAT(namesIn(kFolder + "\\DOPUNA"), ElementsAre("STARO.TXT"));
  };
  {
    const HeldFile held(kFolder + "\\B.DLL");
    install();
  }
  expectOld("a held program file");

  writeFile(kFolder + "\\dopuna.zip", archive.substr(0, archive.size() - 100));
  install();
  expectOld("a damaged archive");
  writeFile(kFolder + "\\dopuna.zip", archive);

  // A run that was ended half-way through its moves.
  makeFolder(kFolder + "\\DOPUNA_UNZIP");
  makeFolder(kFolder + "\\DOPUNA_UNZIP\\NOVO");
  writeFile(kFolder + "\\DOPUNA_UNZIP\\STARO\\B.DLL", "old B.DLL");
  writeFile(kFolder + "\\B.DLL", "new B.DLL");
  writeFile(kFolder + "\\DOPUNA_UNZIP\\DODATO\\C.TXT");
  writeFile(kFolder + "\\C.TXT", "new C.TXT");
  {
    const HeldFile held(kFolder + "\\A.EXE");
    install();
  }
  expectOld("what a killed install left, and a held file");

  setReadOnly(kFolder + "\\A.EXE");
  install();
  EXPECT_EQ(program(), newProgram);
  EXPECT_THAT(namesIn(kFolder),
              UnorderedElementsAre("7za.exe", "A.EXE", "B.DLL", "C.TXT", "DOPUNA",
                                   "DOPUNA_UNZIP.CMD", "PLATE.EXE", "dopuna.zip", "ended"));
  EXPECT_THAT(namesIn(kFolder + "\\DOPUNA"), ElementsAre("A.EXE", "B.DLL", "C.TXT", "STARO.TXT"));
  EXPECT_EQ(readFile(kFolder + "\\DOPUNA\\C.TXT"), "new C.TXT");
}

TEST_F(ArchiveInstallation, APlainFileNamedDopunaIsKept) {
  writeFile(kFolder + "\\DOPUNA", "a file of the user's");
  install();
  EXPECT_EQ(program(), newProgram);
  EXPECT_EQ(readFile(kFolder + "\\DOPUNA"), "a file of the user's");
  // Without its copy the install is not whole, and the next check of the update says so.
  EXPECT_TRUE(exists(kFolder + "\\dopuna.zip.INSTALACIJA"));
  EXPECT_FALSE(exists(kFolder + "\\DOPUNA_UNZIP"));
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
