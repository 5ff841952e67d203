#include <gmock/gmock.h>
#include <kreto/kreto.h>
#include <kreto/system.h>

#include "runtime/system/writers_turn.h"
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

/// Writes its keys once the test has made the file `kStart`, and tells how many were refused.
HOST_PROGRAM(writesKeys) {
  const std::string& name = hostArguments().at(0);
  const auto ini = open(kSettingsFile);
  tellTest("ready");
  waitUntil([] { return exists(kStart); }, "the start");
  int refused = 0;
  for (int key = 0; key < kKeys; ++key) {
    if (ini->send("WriteString", "Kljucevi", name + std::to_string(key), "v") != true) ++refused;
  }
  tellTest(std::to_string(refused) + " refused");
}

/// Keeps the writers' turn of the settings file until it hears from the test.
HOST_PROGRAM(keepsTheTurn) {
  inWritersTurn(kSettingsFile, [] {
    tellTest("in turn");
    hearTest();
    return true;
  });
}

TEST(Writers, ThreeOnTwoComputersKeepEachOthersKeys) {
  Host first("writesKeys", {.arguments = {"prvi"}});
  Host second("writesKeys", {.arguments = {"drugi"}});
  Host third("writesKeys", {.arguments = {"treci"}, .otherWorkstation = true});
  for (Host* writer : {&first, &second, &third}) ASSERT_EQ(writer->readLine(), "ready");
  writeFile(kStart);
  for (Host* writer : {&first, &second, &third}) EXPECT_EQ(writer->readLine(), "0 refused");
  EXPECT_EQ(third.wait(), 0) << third.errors();

  const Array keys;
  open(kSettingsFile)->send("ReadSection", "Kljucevi", keys);
  EXPECT_EQ(keys.size(), 3u * kKeys);
  EXPECT_THAT(namesIn(kProgramFolder), Each(Not(HasSubstr("~"))));
}

TEST(Writers, AWriterThatGetsNoTurnWritesNothing) {
  writeFile(kSettingsFile, "[A]\r\nk=1\r\n");
  Host keeper("keepsTheTurn");
  ASSERT_EQ(keeper.readLine(), "in turn");
  const auto ini = open(kSettingsFile);
  EXPECT_EQ(ini->send("WriteString", "A", "k", "2"), false);
  ini->send("DeleteKey", "A", "k");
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

}  // namespace
}  // namespace kreto::test
