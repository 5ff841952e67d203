#include "runtime/system/files.h"

#include <gmock/gmock.h>
#include <windows.h>

#include <atomic>
#include <thread>

#include "support/files.h"
#include "support/wait.h"

namespace kreto::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> sortedNames(const std::vector<FileEntry>& entries) {
  std::vector<std::string> names;
  for (const FileEntry& entry : entries) names.push_back(entry.name);
  std::ranges::sort(names);
  return names;
}

TEST(Files, KeepEveryByteAndTheLettersOfTheirNames) {
  std::string content(5'000'001, '\0');
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i % 251);

  for (const std::string& folder : {kSecondDrive, kShare}) {
    const std::string path = folder + "\\Đurđevdan čž.bin";
    ASSERT_TRUE(replaceFile(path, content));
    EXPECT_TRUE(readFile(path) == content);
    EXPECT_TRUE(kreto::readFile(path) == content);
    ASSERT_TRUE(replaceFile(path, ""));
    EXPECT_EQ(kreto::readFile(path), "");
    EXPECT_THAT(namesIn(folder), ElementsAre("Đurđevdan čž.bin"));
  }
  EXPECT_EQ(kreto::readFile("E:\\NEMA"), std::nullopt);
  EXPECT_EQ(kreto::readFile("E:\\"), std::nullopt);
}

TEST(Files, AFailedReplacementLeavesTheOldContentAndNothingElse) {
  writeFile("E:\\HELD", "old");
  writeFile("E:\\LOCKED", "old");
  setReadOnly("E:\\LOCKED");
  makeFolder("E:\\FOLDER");
  HeldFile held("E:\\HELD");

  for (const char* path : {"E:\\HELD", "E:\\LOCKED", "E:\\FOLDER", "E:\\NEMA\\A", "E:\\A?"}) {
    EXPECT_FALSE(replaceFile(path, "new")) << path;
  }
  {
    const Replacement abandoned("E:\\NEW");
    writeFile(abandoned.path(), "half");
  }

  held.release();
  EXPECT_EQ(readFile("E:\\HELD"), "old");
  EXPECT_EQ(readFile("E:\\LOCKED"), "old");
  EXPECT_THAT(namesIn("E:"), ElementsAre("FOLDER", "HELD", "LOCKED"));
}

TEST(Files, AReplacementWaitsForAReader) {
  writeFile("E:\\A", "old");
  HeldFile reader("E:\\A");
  std::atomic<bool> done = false;
  const std::jthread leaving([&] {
    waitUntil([&] { return done || listFiles("E:\\*").size() == 2; }, "the neighbour");
    reader.release();
  });
  EXPECT_TRUE(replaceFile("E:\\A", "new"));
  done = true;
  EXPECT_EQ(readFile("E:\\A"), "new");
}

TEST(Files, ACopyKeepsTheDateAndCanBeMadeAgain) {
  writeFile("A.DBF", "books");
  setFileDate("A.DBF", 2022, 7, 15, 9, 41, 8);
  setReadOnly("A.DBF");
  EXPECT_TRUE(copyFile("A.DBF", "E:\\A.DBF"));
  EXPECT_TRUE(copyFile("A.DBF", "E:\\A.DBF"));

  const FileEntry copy = findEntry("E:\\A.DBF").value();
  EXPECT_EQ(copy.size, 5);
  EXPECT_EQ(copy.lastWrite.date, Date(2022, 7, 15));
  EXPECT_EQ(copy.lastWrite.timeText(), "09:41:08");
  EXPECT_EQ(copy.attributes, "A");
}

TEST(Files, NoCopyHarmsItsTarget) {
  writeFile("E:\\A.DBF", "books");
  EXPECT_TRUE(copyFile("E:\\A.DBF", "e:\\.\\A.DBF"));
  EXPECT_FALSE(copyFile("NEMA", "E:\\A.DBF"));
  EXPECT_EQ(readFile("E:\\A.DBF"), "books");
  EXPECT_THAT(namesIn("E:"), ElementsAre("A.DBF"));
}

TEST(Listing, MatchesLongNamesOnly) {
  for (const char* name : {"X.DBF", "X.DBFOLD", "xy.dbf", "BEZ", "A.B.NTX", "čaj.txt"}) {
    writeFile(std::string("E:\\") + name);
  }
  makeFolder("E:\\F.DBF");

  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"*.DBF", {"X.DBF", "xy.dbf"}},
      {"*.*", {"A.B.NTX", "BEZ", "X.DBF", "X.DBFOLD", "xy.dbf", "čaj.txt"}},
      {"?Y.*", {"xy.dbf"}},
      {"BEZ.*", {"BEZ"}},
      {"*.NTX", {"A.B.NTX"}},
      {"Č*", {"čaj.txt"}},
      {"*~*", {}},
  };
  for (const auto& [mask, names] : cases) {
    EXPECT_EQ(sortedNames(listFiles("E:\\" + mask)), names) << mask;
  }

  removeFiles("E:\\*.DBF");
  EXPECT_THAT(namesIn("E:"), ElementsAre("A.B.NTX", "BEZ", "F.DBF", "X.DBFOLD", "čaj.txt"));
}

TEST(Listing, LeavesHiddenEntriesOutAndTellsEmptyFromUnreadable) {
  writeFile("E:\\D\\SUB\\A");
  writeFile("E:\\D\\.hidden");
  SetFileAttributesW(L"E:\\D\\.hidden", FILE_ATTRIBUTE_HIDDEN);

  EXPECT_THAT(sortedNames(listFilesAndFolders("E:\\D\\*.*")), ElementsAre("SUB"));
  EXPECT_THAT(tryListFiles("E:\\D\\*.DBF"), testing::Optional(IsEmpty()));
  EXPECT_FALSE(tryListFiles("E:\\NEMA\\*.DBF"));
  EXPECT_TRUE(fileExists("E:\\D\\.hidden"));
  EXPECT_FALSE(fileExists("E:\\D"));
}

TEST(Folders, ADriveAloneIsItsRoot) {
  ASSERT_TRUE(setCurrentFolder("C:"));
  EXPECT_EQ(currentFolder(), "C:\\");
  EXPECT_EQ(fullPath("A\\..\\B"), "C:\\B");
  EXPECT_FALSE(setCurrentFolder("C:\\NEMA"));
}

}  // namespace
}  // namespace kreto::test
