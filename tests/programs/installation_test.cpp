#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <regex>
#include <stdexcept>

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

/// Installs the archive dopuna.zip of a program folder on the second drive.
class FolderInstallation : public Test {
 protected:
  static void install() {
    Host host("installer", {.path = kFolder + "\\PLATE.EXE",
                            .arguments = {"RUNSHELL_ADMIN2", "dopuna.zip"},
                            .folder = "E:\\"});
    EXPECT_EQ(host.readLine(), "ending in E:\\");
    host.writeLine("");
    EXPECT_EQ(host.wait(), 0);
    waitForWhatItStarted(host);
  }

  inline static const std::string kFolder = "E:\\PAKET";
};

/// The folder holds the extractor and an update that brings A.EXE and B.DLL anew and C.TXT
/// besides.
class ArchiveInstallation : public FolderInstallation {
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

  /// What the files A.EXE, B.DLL and C.TXT hold.
  static std::vector<std::string> program() {
    std::vector<std::string> contents;
    for (const char* name : {"A.EXE", "B.DLL", "C.TXT"}) {
      const std::string path = kFolder + "\\" + name;
      contents.push_back(exists(path) ? readFile(path) : "");
    }
    return contents;
  }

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

void setAttributes(const std::string& path, DWORD attributes) {
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), attributes)) << path;
}

DWORD attributesOf(const std::string& path) { return GetFileAttributesA(path.c_str()); }

std::vector<std::string> linesOf(const std::string& path) {
  std::vector<std::string> lines;
  const std::string text = readFile(path);
  for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != text.npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

/// Runs the command file in `folder` as Windows' interpreter would, whose FOR over the files of a
/// folder passes over hidden and system ones.
int runAsOnWindows(const std::string& folder, const std::string& commandFile) {
  const std::regex loop(R"re(^FOR %%F IN \((.*)\\\*\) DO (.*)$)re");
  std::string changed;
  for (const std::string& line : linesOf(folder + "\\" + commandFile)) {
    changed += std::regex_replace(line, loop,
                                  "DIR /B /A:-H-S-D $1 >WINDOWS.LST 2>NUL\r\n"
                                  "FOR /F \"eol=| delims=\" %%F IN (WINDOWS.LST) DO $2") +
               "\r\n";
  }
  writeFile(folder + "\\WINDOWS.CMD", changed);
  return Host(commandInterpreter(), {.arguments = {"/D", "/C", "WINDOWS.CMD"}, .folder = folder})
      .wait();
}

TEST_F(ArchiveInstallation, HiddenAndSystemFilesInstallAsOnWindows) {
  setAttributes("E:\\NOVO\\C.TXT", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY);
  eraseFile(kFolder + "\\dopuna.zip");
  makeArchive(kFolder + "\\dopuna.zip", {"E:\\NOVO\\A.EXE", "E:\\NOVO\\B.DLL", "E:\\NOVO\\C.TXT"});
  setAttributes(kFolder + "\\A.EXE", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY);
  setAttributes(kFolder + "\\B.DLL", FILE_ATTRIBUTE_SYSTEM);
  {
    // B.DLL stays, after the hidden A.EXE was set aside.
    const HeldFile held(kFolder + "\\B.DLL");
    install();
    EXPECT_EQ(runAsOnWindows(kFolder, "DOPUNA_UNZIP.CMD"), 1);
  }
  EXPECT_EQ(program(), oldProgram);
  EXPECT_EQ(attributesOf(kFolder + "\\A.EXE") & ~FILE_ATTRIBUTE_ARCHIVE,
            FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY);
  EXPECT_FALSE(exists(kFolder + "\\DOPUNA_UNZIP"));
  EXPECT_EQ(runAsOnWindows(kFolder, "DOPUNA_UNZIP.CMD"), 0);
  EXPECT_EQ(program(), newProgram);
  EXPECT_FALSE(exists(kFolder + "\\dopuna.zip.INSTALACIJA"));
  EXPECT_FALSE(exists(kFolder + "\\DOPUNA_UNZIP"));
}

// Windows does not replace a read-only file, and 7-Zip gives a file the mark that the archive
// stores.
TEST_F(ArchiveInstallation, EveryMoveGoesWhereNoFileIs) {
  install();
  const std::regex move(R"re(MOVE (/Y )?"([^"]*)" (\S+))re");
  int moves = 0;
  for (const std::string& line : linesOf(kFolder + "\\DOPUNA_UNZIP.CMD")) {
    std::smatch found;
    if (!std::regex_search(line, found, move)) continue;
    ++moves;
    const std::string source = found[2], into = found[3];
    const std::string name = source.substr(source.rfind('\\') + 1);
    const std::string target = into == "." ? name : into + name;
    EXPECT_THAT(line, HasSubstr("IF NOT EXIST \"" + target + "\" MOVE \"")) << line;
    EXPECT_FALSE(found[1].matched) << line;
  }
  EXPECT_GT(moves, 0);
}

TEST_F(FolderInstallation, NamesThatTheInterpreterReadsSpeciallyInstall) {
  const std::vector<std::string> kNames = {"A & B.TXT", "A%1.TXT", "K^1.TXT", "P%PATH%.TXT",
                                           "U!V.TXT"};
  duplicateFile(environmentVariable("KRETO_EXTRACTOR"), kFolder + "\\7za.exe");
  for (const std::string& name : kNames) writeFile("E:\\NOVO\\" + name, "new " + name);
  makeArchive(kFolder + "\\dopuna.zip", {"E:\\NOVO\\*"});
  writeFile(kFolder + "\\K^1.TXT", "old K^1.TXT");
  writeFile(kFolder + "\\P%PATH%.TXT", "old P%PATH%.TXT");
  const auto contents = [&] {
    std::vector<std::string> found;
    for (const std::string& name : kNames) {
      const std::string path = kFolder + "\\" + name;
      found.push_back(exists(path) ? readFile(path) : "");
    }
    return found;
  };
  {
    const HeldFile held(kFolder + "\\P%PATH%.TXT");
    install();
  }
  EXPECT_THAT(contents(), ElementsAre("", "", "old K^1.TXT", "old P%PATH%.TXT", ""));
  EXPECT_FALSE(exists(kFolder + "\\DOPUNA_UNZIP"));
  install();
  EXPECT_THAT(contents(), ElementsAre("new A & B.TXT", "new A%1.TXT", "new K^1.TXT",
                                      "new P%PATH%.TXT", "new U!V.TXT"));
  EXPECT_FALSE(exists(kFolder + "\\dopuna.zip.INSTALACIJA"));
}

/// Tells where the library that it runs on lies.
HOST_PROGRAM(libraryUser) {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(GetModuleHandleW(L"KRETO.DLL"), path, MAX_PATH);
  std::string text(path, length);
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
  tellTest(text);
}

/// The interpreter of the command file that an installer started, held until the test lets it run.
class Interpreter {
 public:
  explicit Interpreter(const Host& installer) {
    const std::vector<DWORD> started = startedBy(installer);
    if (started.size() != 1)
      throw std::runtime_error("the installer did not start one interpreter");
    id_ = started[0];
    process_ = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id_);
    if (!process_) throw std::runtime_error("the interpreter cannot be opened");
    pause();
  }
  ~Interpreter() {
    resume();
    CloseHandle(process_);
  }
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;

  /// Lets it run a little at a time, until `isReached` holds while it is held; each time until
  /// `sign` tells of progress. It must not end before.
  void runUntil(const std::function<bool()>& isReached,
                const std::function<std::vector<std::string>()>& sign) {
    for (;;) {
      const std::vector<std::string> before = sign();
      resume();
      waitUntil([&] { return sign() != before || hasEnded(); }, "a step of the interpreter");
      pause();
      ASSERT_FALSE(hasEnded()) << "it ended before the point was reached";
      if (isReached()) return;
    }
  }

  void kill() {
    TerminateProcess(process_, 1);
    waitUntil([&] { return hasEnded(); }, "the end of the interpreter");
  }

 private:
  bool hasEnded() const { return WaitForSingleObject(process_, 0) == WAIT_OBJECT_0; }

  /// A suspended thread of another process stops only when its context is asked for.
  void pause() {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 entry{.dwSize = sizeof entry};
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
      if (entry.th32OwnerProcessID != id_) continue;
      const HANDLE thread =
          OpenThread(THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT, FALSE, entry.th32ThreadID);
      if (!thread) continue;
      SuspendThread(thread);
      CONTEXT context{.ContextFlags = CONTEXT_CONTROL};
      GetThreadContext(thread, &context);
      paused_.push_back(thread);
    }
    CloseHandle(snapshot);
  }

  void resume() {
    for (const HANDLE thread : paused_) {
      ResumeThread(thread);
      CloseHandle(thread);
    }
    paused_.clear();
  }

  DWORD id_ = 0;
  HANDLE process_ = nullptr;
  std::vector<HANDLE> paused_;
};

/// The folder's program runs on the folder's own copies of the libraries, and the update brings
/// them anew with 150 files besides.
class LargeInstallation : public FolderInstallation {
 protected:
  void SetUp() override {
    duplicateFile(environmentVariable("KRETO_EXTRACTOR"), kFolder + "\\7za.exe");
    for (const std::string& name : kNames) writeFile("E:\\NOVO\\" + name, newContent(name));
    makeArchive(kFolder + "\\dopuna.zip", {"E:\\NOVO\\*"});
    putOldProgram();
  }

  static void putOldProgram() {
    for (const std::string& name : kNames) writeFile(kFolder + "\\" + name, oldContent(name));
  }

  /// Appended bytes do not keep a library from loading.
  static std::string oldContent(const std::string& name) {
    return name.ends_with(".DLL") ? readFile(kProgramFolder + "\\" + name) : "old " + name;
  }
  static std::string newContent(const std::string& name) { return oldContent(name) + " new"; }

  static std::vector<std::string> whereNot(const std::function<bool(const std::string&)>& isSo) {
    std::vector<std::string> names;
    for (const std::string& name : kNames) {
      if (!isSo(kFolder + "\\" + name)) names.push_back(name);
    }
    return names;
  }
  static std::vector<std::string> missing() { return whereNot(exists); }
  static std::vector<std::string> notNew() {
    return whereNot([](const std::string& path) {
      return exists(path) && readFile(path) == newContent(path.substr(kFolder.size() + 1));
    });
  }

  inline static const std::vector<std::string> kNames = [] {
    std::vector<std::string> names = {"KRETO.DLL", "KRETORT.DLL"};
    for (int i = 1; i <= 150; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "P%03d.TXT", i);
      names.push_back(name);
    }
    return names;
  }();
};

TEST_F(LargeInstallation, AKilledInstallLeavesAProgramThatStartsAndInstallsNextTime) {
  setTimeLimit(std::chrono::seconds(150));
  const auto newInPlace = [] { return kNames.size() - notNew().size(); };
  std::size_t mostNew = 0;
  const struct {
    std::string point;
    std::function<bool()> isReached;
    bool held = false;
  } kills[] = {
      {"once KRETO.DLL is set aside",
       [] { return exists(kFolder + "\\DOPUNA_UNZIP\\STARO\\KRETO.DLL"); }},
      {"half-way through the swap", [&] { return newInPlace() >= kNames.size() / 2; }},
      {"near its end", [&] { return newInPlace() >= kNames.size() - 30; }},
      {"half-way through putting back", [&] { return mostNew > 20 && newInPlace() <= mostNew / 2; },
       true},
  };
  for (const auto& [point, isReached, held] : kills) {
    SCOPED_TRACE("killed " + point);
    putOldProgram();
    mostNew = 0;
    // Read by the test, and not to be moved: the swap fails at its last file.
    const HANDLE heldFile =
        held ? CreateFileA((kFolder + "\\" + kNames.back()).c_str(), GENERIC_READ, FILE_SHARE_READ,
                           nullptr, OPEN_EXISTING, 0, nullptr)
             : nullptr;
    ASSERT_NE(heldFile, INVALID_HANDLE_VALUE);
    Host host("installer", {.path = kFolder + "\\PLATE.EXE",
                            .arguments = {"RUNSHELL_ADMIN2", "dopuna.zip"},
                            .folder = "E:\\"});
    EXPECT_EQ(host.readLine(), "ending in E:\\");
    Interpreter interpreter(host);
    host.writeLine("");
    EXPECT_EQ(host.wait(), 0);
    // Only the file between its two renames may be away; where more are, the kill is at once.
    const auto step = [&] {
      mostNew = std::max(mostNew, newInPlace());
      return missing().size() > 1 || (isReached() && missing().empty());
    };
    interpreter.runUntil(step, [] { return namesIn(kFolder + "\\DOPUNA_UNZIP\\NOVO"); });
    interpreter.kill();
    if (held) CloseHandle(heldFile);
    EXPECT_THAT(missing(), IsEmpty());
    EXPECT_TRUE(exists(kFolder + "\\dopuna.zip.INSTALACIJA"));

    Host program("libraryUser", {.path = kFolder + "\\PLATE.EXE"});
    EXPECT_EQ(program.readLine(), kFolder + "\\KRETO.DLL");
    EXPECT_EQ(program.wait(), 0);
    install();
    EXPECT_THAT(notNew(), IsEmpty());
    EXPECT_FALSE(exists(kFolder + "\\dopuna.zip.INSTALACIJA"));
    EXPECT_FALSE(exists(kFolder + "\\DOPUNA_UNZIP"));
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
