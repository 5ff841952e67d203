#include <gmock/gmock.h>
#include <kreto/kreto.h>
#include <kreto/system.h>
#include <windows.h>

#include "runtime/system/writers_turn.h"
#include "support/files.h"
#include "support/host.h"
#include "support/wait.h"
#include "tests/settings/settings_files.h"

// Programs that write one settings file at the same time, on one computer and on two, take turns
// and keep each other's keys.

namespace kreto::test {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::Not;

constexpr int kKeys = 100;
const std::string kStart = kProgramFolder + "\\START";

std::shared_ptr<Object> open(const std::string& path) {
  return TINIFILE().asObject()->send("New", path).asObject();
}

/// Writes its keys, named after it, into the settings file, or the file of its second argument,
/// by `TIniFile` or, when a third argument says "funkcija", by the profile function, once the test
/// has made the file `kStart`. The fourth tells how many. It tells how many writes were refused.
HOST_PROGRAM(writesKeys) {
  const std::vector<std::string>& arguments = hostArguments();
  const std::string& name = arguments.at(0);
  const std::string file = arguments.size() > 1 ? arguments[1] : kSettingsFile;
  const bool byFunction = arguments.size() > 2 && arguments[2] == "funkcija";
  const int keys = arguments.size() > 3 ? std::stoi(arguments[3]) : kKeys;
  const auto ini = open(file);
  tellTest("ready");
  waitUntil([] { return exists(kStart); }, "the start");
  int refused = 0;
  for (int key = 0; key < keys; ++key) {
    const std::string keyName = name + std::to_string(key);
    const bool written = byFunction
                             ? WRITEPRIVATEPROFILESTRINGA("Kljucevi", keyName, "v", file) != 0
                             : ini->send("WriteString", "Kljucevi", keyName, "v") == true;
    if (!written) ++refused;
  }
  tellTest(std::to_string(refused) + " refused");
}

struct Writer {
  std::string name;
  std::string file;
  std::string way = "TIniFile";
};

/// Runs the writers at once, the last on the other computer. Every write must be granted, and
/// every key be in `file` afterwards.
void writeAtOnce(const std::vector<Writer>& writers, const std::string& file, int keys = kKeys) {
  std::vector<std::unique_ptr<Host>> hosts;
  for (const Writer& writer : writers) {
    hosts.push_back(std::make_unique<Host>(
        "writesKeys",
        HostOptions{.arguments = {writer.name, writer.file, writer.way, std::to_string(keys)},
                    .otherWorkstation = &writer == &writers.back()}));
  }
  for (auto& host : hosts) ASSERT_EQ(host->readLine(), "ready");
  writeFile(kStart);
  for (auto& host : hosts) EXPECT_EQ(host->readLine(), "0 refused") << host->errors();
  EXPECT_EQ(hosts.back()->wait(), 0) << hosts.back()->errors();
  eraseFile(kStart);

  const Array names;
  open(file)->send("ReadSection", "Kljucevi", names);
  EXPECT_EQ(names.size(), writers.size() * keys) << file;
}

/// Keeps the writers' turn of the settings file until it hears from the test.
HOST_PROGRAM(keepsTheTurn) {
  inWritersTurn(kSettingsFile, [](const WritersTurn&) {
    tellTest("in turn");
    hearTest();
    return true;
  });
}

TEST(Writers, ThreeOnTwoComputersKeepEachOthersKeys) {
  writeAtOnce({{"prvi", kSettingsFile}, {"drugi", kSettingsFile}, {"treci", kSettingsFile}},
              kSettingsFile);
  EXPECT_THAT(namesIn(kProgramFolder), Each(Not(HasSubstr("~"))));
}

TEST(Writers, OfAFileUnderAnyOfItsNamesKeepEachOthersKeys) {
  // The link leads to no file yet: the first write makes it, and the link stays.
  makeFolder("E:\\VEZA");
  writeFile("E:\\REAL.INI");
  makeLink("E:\\VEZA", "LINK.INI", "../REAL.INI");
  eraseFile("E:\\REAL.INI");
  writeAtOnce(
      {{"veza", "E:\\VEZA\\LINK.INI"}, {"pravi", "E:\\REAL.INI"}, {"daleki", "E:\\VEZA\\LINK.INI"}},
      "E:\\REAL.INI");
  EXPECT_THAT(namesIn("E:\\VEZA"), testing::ElementsAre("LINK.INI"));
  writeFile("E:\\REAL.INI", "[A]\r\n");
  EXPECT_EQ(readFile("E:\\VEZA\\LINK.INI"), "[A]\r\n");

  writeAtOnce({{"velika", "E:\\CASE.INI"}, {"mala", "e:\\case.ini"}, {"mesana", "E:\\Case.Ini"}},
              "E:\\CASE.INI");
  // One file, in the letters of the writer who made it, and nothing beside.
  EXPECT_EQ(namesIn("E:").size(), 3u);
}

TEST(Writers, TheProfileFunctionTakesTheSameTurn) {
  writeAtOnce({{"klasa", kSettingsFile},
               {"funkcija", kSettingsFile, "funkcija"},
               {"daleka", kSettingsFile, "funkcija"}},
              kSettingsFile);
}

TEST(Writers, OfAFileThatAnotherProgramHoldsSharingWritesAreAllGranted) {
  writeFile(kSettingsFile, "[A]\r\nk=1\r\n");
  Host holder("holdsSharingWrites", {.arguments = {kSettingsFile}});
  ASSERT_EQ(holder.readLine(), "held");
  writeAtOnce({{"prvi", kSettingsFile}, {"drugi", kSettingsFile}, {"treci", kSettingsFile}},
              kSettingsFile, 20);
  EXPECT_THAT(namesIn(kProgramFolder), Each(Not(HasSubstr("~"))));
}

TEST(Writers, OfAFileInAFolderThatTakesNoNewFileWriteItInPlace) {
  const std::string file = "E:\\ZATVOREN\\LEDRANOV.INI";
  writeFile(file, "[A]\r\nk=1\r\n");
  const FolderThatTakesNoNewFile closed("E:\\ZATVOREN");
  writeAtOnce({{"prvi", file}, {"drugi", file, "funkcija"}, {"treci", file}}, file, 30);
  EXPECT_THAT(namesIn("E:\\ZATVOREN"), testing::ElementsAre("LEDRANOV.INI"));
}

TEST(Writers, AWriterThatGetsNoTurnWritesNothing) {
  writeFile(kSettingsFile, "[A]\r\nk=1\r\n");
  Host keeper("keepsTheTurn");
  ASSERT_EQ(keeper.readLine(), "in turn");
  const auto ini = open(kSettingsFile);
  EXPECT_EQ(ini->send("WriteString", "A", "k", "2"), false);
  ini->send("DeleteKey", "A", "k");
  EXPECT_EQ(WRITEPRIVATEPROFILESTRINGA("A", "k", "3", kSettingsFile), 0);
  EXPECT_EQ(readFile(kSettingsFile), "[A]\r\nk=1\r\n");

  keeper.writeLine("done");
  EXPECT_EQ(keeper.wait(), 0);
  EXPECT_EQ(ini->send("WriteString", "A", "k", "2"), true);
  EXPECT_EQ(readFile(kSettingsFile), "[A]\r\nk=2\r\n");
}

TEST(Writers, TakeOverTheTurnOfAKilledWriter) {
  Host keeper("keepsTheTurn");
  ASSERT_EQ(keeper.readLine(), "in turn");
  keeper.kill();
  EXPECT_EQ(open(kSettingsFile)->send("WriteString", "A", "k", "2"), true);
  EXPECT_THAT(namesIn(kProgramFolder), Each(Not(HasSubstr("~"))));
}

TEST(Writers, WaitForATurnFileThatWindowsWillNotOpenWhileItIsRemoved) {
  const std::string turnFile = kSettingsFile + ".~TURN";
  writeFile(turnFile);
  // As Windows refuses to open a file whose removal is pending, and to tell its attributes, until
  // its last handle closes.
  int refusals = 0;
  swapTurnFileOpening([&](const std::wstring& path, unsigned long disposition) -> void* {
    if (exists(turnFile)) {
      if (++refusals == 20) eraseFile(turnFile);
      SetLastError(ERROR_ACCESS_DENIED);
      return INVALID_HANDLE_VALUE;
    }
    return CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, disposition,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  });
  const bool written = open(kSettingsFile)->send("WriteString", "A", "k", "2") == true;
  swapTurnFileOpening({});
  EXPECT_TRUE(written);
  EXPECT_EQ(refusals, 20);
  EXPECT_EQ(readFile(kSettingsFile), "[A]\r\nk=2\r\n");
}

}  // namespace
}  // namespace kreto::test
