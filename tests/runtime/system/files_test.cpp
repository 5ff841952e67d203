/*
 * Checks reading, replacing, copying and listing files on real drives and a share. A replacement
 * writes a new file beside its target under a name with ".~", and commit moves it into place;
 * without a commit the new file is removed. Most tests therefore end by listing the folder, to
 * show that no neighbour stayed behind. Inside these tests a plain readFile is the helper of the
 * test support, while kreto::readFile is the function under test.
 */
#include "runtime/system/files.h"

#include <gmock/gmock.h>
#include <windows.h>

#include <sddl.h>

#include <atomic>
#include <thread>

#include "runtime/system/file_stream.h"
#include "support/encoding.h"
#include "support/files.h"
#include "support/wait.h"

namespace kreto::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Sorting makes the result independent of the order in which a folder is listed. It goes by bytes,
// so capitals come before small letters and "č" after both, and expected lists must be written in
// that order.
std::vector<std::string> sortedNames(const std::vector<FileEntry>& entries) {
  std::vector<std::string> names;
  for (const FileEntry& entry : entries) names.push_back(entry.name);
  std::ranges::sort(names);
  return names;
}

TEST(Files, KeepEveryByteAndTheLettersOfTheirNames) {
  std::string content(5'000'001, '\0');
  // 251 is prime and shares no factor with a power of two, so a block that is lost, repeated or
  // shifted changes the content.
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i % 251);

  for (const std::string& folder : {kSecondDrive, kShare}) {
    const std::string path = folder + "\\Đurđevdan čž.bin";
    ASSERT_TRUE(replaceFile(path, content));
    // Compared inside EXPECT_TRUE, so that a failure does not print five million bytes.
    EXPECT_TRUE(readFile(path) == content);
    EXPECT_TRUE(kreto::readFile(path) == content);
    ASSERT_TRUE(replaceFile(path, ""));
    EXPECT_EQ(kreto::readFile(path), "");
    EXPECT_THAT(namesIn(folder), ElementsAre("Đurđevdan čž.bin"));
  }
  // A missing file and a folder give no value, unlike the empty file above, which gives an empty
  // text.
  EXPECT_EQ(kreto::readFile("E:\\NEMA"), std::nullopt);
  EXPECT_EQ(kreto::readFile("E:\\"), std::nullopt);
}

TEST(Files, AFailedReplacementLeavesTheOldContentAndNothingElse) {
  writeFile("E:\\HELD", "old");
  writeFile("E:\\LOCKED", "old");
  setReadOnly("E:\\LOCKED");
  makeFolder("E:\\FOLDER");
  HeldFile held("E:\\HELD");

  // Each path fails for a reason of its own: a file held open, a read-only file, a folder in the
  // place, a folder that does not exist, and a character that Windows does not allow in a name.
  for (const char* path : {"E:\\HELD", "E:\\LOCKED", "E:\\FOLDER", "E:\\NEMA\\A", "E:\\A?"}) {
    EXPECT_FALSE(replaceFile(path, "new")) << path;
  }
  {
    // Never committed, so its destructor has to remove the half-written file.
    const Replacement abandoned("E:\\NEW");
    writeFile(abandoned.path(), "half");
  }

  held.release();
  EXPECT_EQ(readFile("E:\\HELD"), "old");
  EXPECT_EQ(readFile("E:\\LOCKED"), "old");
  EXPECT_THAT(namesIn("E:"), ElementsAre("FOLDER", "HELD", "LOCKED"));
}

TEST(Files, AReplacementHoldsItsNewFileAndRemovesWhatOthersLeft) {
  // Only "A.~12" may be removed. "A.~part34" carries a tag that this replacement does not use,
  // "A.~12x" does not end in its number, "A.~56" is held open below, and "B.~78" belongs to
  // another target.
  for (const char* name : {"A.~12", "A.~part34", "A.~12x", "A.~56", "B.~78"}) {
    writeFile(std::string("E:\\") + name, "left");
  }
  {
    HeldFile writing("E:\\A.~56");
    Replacement replacement("E:\\A");
    // Others cannot delete the new file while the replacement lives, yet it can still be written
    // through its path.
    EXPECT_FALSE(DeleteFileW(toUtf16(replacement.path()).c_str()));
    writeFile(replacement.path(), "new");
    EXPECT_TRUE(replacement.commit());
  }
  EXPECT_EQ(readFile("E:\\A"), "new");
  EXPECT_THAT(namesIn("E:"), ElementsAre("A", "A.~12x", "A.~56", "A.~part34", "B.~78"));
}

// As a replacement of a table and its memo file leaves them when it is killed with the table's
// file set aside and the new memo file in.
TEST(Files, WhatAKilledReplacementSetAsideGoesBack) {
  writeFile("E:\\A.DBF.~part7a", "old table");
  writeFile("E:\\A.DBF.~part8", "new table");
  writeFile("E:\\A.DBT", "new memo");
  writeFile("E:\\A.DBT.~part7a", "old memo");
  const std::string both[] = {"E:\\A.DBF", "E:\\A.DBT"};
  // Names ending in "a" hold old files set aside; "A.DBF.~part8" is a new file that never got in.
  // The table's place is empty and is filled again, while the memo's place holds the new memo,
  // which must give way, or an old table would stand beside a new memo.
  ASSERT_TRUE(putBackSetAside(both, "part"));
  EXPECT_EQ(readFile("E:\\A.DBF"), "old table");
  EXPECT_EQ(readFile("E:\\A.DBT"), "old memo");
  // Nothing is set aside any more, so a second call has nothing to do and says so.
  EXPECT_FALSE(putBackSetAside(both, "part"));

  // A lone file set aside goes back where its place is empty, and goes where it is not.
  writeFile("E:\\B.~5a", "old");
  writeFile("E:\\C.~6a", "older");
  writeFile("E:\\C", "old");
  for (const char* target : {"E:\\B", "E:\\C"}) {
    // Making the replacement is enough to tidy up; nothing is committed here.
    const Replacement replacement(target);
    EXPECT_EQ(readFile(target), "old") << target;
  }
  EXPECT_THAT(namesIn("E:"), ElementsAre("A.DBF", "A.DBF.~part8", "A.DBT", "B", "C"));
}

/// The owner, group and access list of a file, as Windows writes them.
std::string securityOf(const std::string& path) {
  constexpr SECURITY_INFORMATION kParts =
      OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
  std::string descriptor(4096, '\0');
  DWORD needed = 0;
  // A descriptor longer than the buffer makes the call fail too, and so ends in the error below.
  if (!GetFileSecurityW(toUtf16(path).c_str(), kParts, descriptor.data(),
                        static_cast<DWORD>(descriptor.size()), &needed)) {
    throw std::runtime_error("no descriptor of " + path);
  }
  wchar_t* text = nullptr;
  ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor.data(), SDDL_REVISION_1, kParts,
                                                       &text, nullptr);
  const std::string result = fromUtf16(text);
  // Windows allocated the text, and the caller has to free it with LocalFree once it is copied.
  LocalFree(text);
  return result;
}

void setAccessList(const std::string& path, const wchar_t* list) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  ConvertStringSecurityDescriptorToSecurityDescriptorW(list, SDDL_REVISION_1, &descriptor, nullptr);
  // The outcome is kept first, so that the descriptor is freed before an error is thrown.
  const bool set = SetFileSecurityW(toUtf16(path).c_str(), DACL_SECURITY_INFORMATION, descriptor);
  LocalFree(descriptor);
  if (!set) throw std::runtime_error("no access list for " + path);
}

TEST(Files, AReplacedFileKeepsWhatItCarried) {
  // Everybody may write it, which the folder does not give a new file.
  writeFile("E:\\DELJEN.INI", "old");
  setAccessList("E:\\DELJEN.INI", L"D:(A;;FA;;;WD)");
  const std::string shared = securityOf("E:\\DELJEN.INI");
  // Shows that a new file in this folder gets other rights by itself. Without that difference, the
  // comparison after the replacement would prove nothing.
  ASSERT_NE(shared, securityOf(kreto::Replacement("E:\\DELJEN.INI").path()));
  ASSERT_TRUE(replaceFile("E:\\DELJEN.INI", "new"));
  EXPECT_EQ(securityOf("E:\\DELJEN.INI"), shared);

  writeFile("E:\\SKRIVEN.INI", "old");
  SetFileAttributesW(L"E:\\SKRIVEN.INI", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  ASSERT_TRUE(replaceFile("E:\\SKRIVEN.INI", "new"));
  EXPECT_EQ(readFile("E:\\SKRIVEN.INI"), "new");
  // Only these two bits are compared, as Windows may set others, such as the archive bit.
  EXPECT_EQ(
      GetFileAttributesW(L"E:\\SKRIVEN.INI") & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM),
      DWORD{FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM});

  writeFile("E:\\PRAVI\\K.INI", "old");
  makeFolder("E:\\VEZA");
  makeLink("E:\\VEZA", "K.INI", "../PRAVI/K.INI");
  // The replacement follows the link and changes the file it leads to. Had the link itself been
  // replaced, the file in PRAVI would still hold the old text.
  ASSERT_TRUE(replaceFile("E:\\VEZA\\K.INI", "new"));
  EXPECT_EQ(readFile("E:\\PRAVI\\K.INI"), "new");
  EXPECT_THAT(namesIn("E:\\VEZA"), ElementsAre("K.INI"));
  EXPECT_THAT(namesIn("E:\\PRAVI"), ElementsAre("K.INI"));

  // The same where what is kept was read on the handle that read the old file.
  const auto replaceAsRead = [](const std::string& path, std::string_view content) {
    kreto::FileStream read(path, kreto::FileStream::Mode::ReadAlone);
    kreto::OldFile old = kreto::oldFileOf(read.handle(), path);
    // Closed before the replacement, because a file that is held open can refuse it. What has to
    // be kept was already read into the OldFile.
    read.close();
    return replaceFile(std::move(old), content);
  };
  ASSERT_TRUE(replaceAsRead("E:\\DELJEN.INI", "newer"));
  EXPECT_EQ(readFile("E:\\DELJEN.INI"), "newer");
  EXPECT_EQ(securityOf("E:\\DELJEN.INI"), shared);
  ASSERT_TRUE(replaceAsRead("E:\\VEZA\\K.INI", "newer"));
  EXPECT_EQ(readFile("E:\\PRAVI\\K.INI"), "newer");
  EXPECT_THAT(namesIn("E:\\VEZA"), ElementsAre("K.INI"));
  EXPECT_THAT(namesIn("E:\\PRAVI"), ElementsAre("K.INI"));
}

TEST(Files, ANameNearItsLengthLimitIsReplacedToo) {
  // A name may have 255 characters at most, so at the upper lengths a neighbour named by adding to
  // it would no longer fit. The first call creates the file and the second replaces it.
  for (const size_t length : {200, 240, 250, 255}) {
    const std::string name(length, 'd');
    const std::string path = "E:\\" + name;
    ASSERT_TRUE(replaceFile(path, "first")) << length;
    ASSERT_TRUE(replaceFile(path, "second")) << length;
    EXPECT_EQ(readFile(path), "second");
    EXPECT_THAT(namesIn("E:"), testing::Contains(name));
    for (const std::string& left : namesIn("E:")) eraseFile("E:\\" + left);
  }
  // A path near the limit of the plain Windows functions.
  const std::string folder = "E:\\" + std::string(200, 'f');
  const std::string name(50, 'd');
  makeFolder(folder);
  ASSERT_TRUE(replaceFile(folder + "\\" + name, "whole"));
  EXPECT_EQ(readFile(folder + "\\" + name), "whole");
  EXPECT_THAT(namesIn(folder), ElementsAre(name));
}

TEST(Files, ReplacementsTakeTheirPlacesTogetherOrNotAtAll) {
  writeFile("E:\\A.DBF", "old table");
  writeFile("E:\\A.DBT", "old memo");
  const auto replaceBoth = [] {
    Replacement table("E:\\A.DBF", "part");
    Replacement memo("E:\\A.DBT", "part");
    writeFile(table.path(), "new table");
    writeFile(memo.path(), "new memo");
    Replacement* both[] = {&table, &memo};
    // If this fails, the destructors of both replacements remove the new files on return.
    return commitTogether(both);
  };
  // Either file may be the one that cannot be moved. Whichever it is, a partner already moved has
  // to come back.
  for (const char* held : {"E:\\A.DBF", "E:\\A.DBT"}) {
    {
      HeldFile reader(held);
      EXPECT_FALSE(replaceBoth()) << held;
    }
    EXPECT_EQ(readFile("E:\\A.DBF"), "old table") << held;
    EXPECT_EQ(readFile("E:\\A.DBT"), "old memo") << held;
  }
  setReadOnly("E:\\A.DBT");
  EXPECT_FALSE(replaceBoth());
  setReadOnly("E:\\A.DBT", false);
  EXPECT_THAT(namesIn("E:"), ElementsAre("A.DBF", "A.DBT"));

  EXPECT_TRUE(replaceBoth());
  EXPECT_EQ(readFile("E:\\A.DBF"), "new table");
  EXPECT_EQ(readFile("E:\\A.DBT"), "new memo");
  EXPECT_THAT(namesIn("E:"), ElementsAre("A.DBF", "A.DBT"));
}

TEST(Files, AReplacementWaitsForAReader) {
  writeFile("E:\\A", "old");
  HeldFile reader("E:\\A");
  std::atomic<bool> done = false;
  const std::jthread leaving([&] {
    // Two entries mean that the new file stands beside the old one, so the replacement has begun
    // and must be waiting for the reader. The flag ends the wait if replaceFile returns without
    // that ever being seen, since the thread is joined at the end of the test.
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
  // The second copy goes over the first, which would refuse it had it taken over the read-only
  // mark of the source.
  EXPECT_TRUE(copyFile("A.DBF", "E:\\A.DBF"));

  const FileEntry copy = findEntry("E:\\A.DBF").value();
  EXPECT_EQ(copy.size, 5);
  EXPECT_EQ(copy.lastWrite.date, Date(2022, 7, 15));
  EXPECT_EQ(copy.lastWrite.timeText(), "09:41:08");
  EXPECT_EQ(copy.attributes, "A");
}

TEST(Files, NoCopyHarmsItsTarget) {
  writeFile("E:\\A.DBF", "books");
  // Both names mean the same file. Emptying the target before reading the source would lose the
  // content.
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

  // Windows also compares a mask with the short names it may give to files, by which "*.DBF" can
  // find X.DBFOLD and "*~*" any shortened name. Here only long names count, "BEZ.*" also finds a
  // name without a dot, and "Č*" finds "čaj.txt" because case is ignored.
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

  // The folder F.DBF fits the mask but is no file, so it stays.
  removeFiles("E:\\*.DBF");
  EXPECT_THAT(namesIn("E:"), ElementsAre("A.B.NTX", "BEZ", "F.DBF", "X.DBFOLD", "čaj.txt"));
}

TEST(Listing, LeavesHiddenEntriesOutAndTellsEmptyFromUnreadable) {
  writeFile("E:\\D\\SUB\\A");
  writeFile("E:\\D\\.hidden");
  SetFileAttributesW(L"E:\\D\\.hidden", FILE_ATTRIBUTE_HIDDEN);

  EXPECT_THAT(sortedNames(listFilesAndFolders("E:\\D\\*.*")), ElementsAre("SUB"));
  // A folder without a match gives an empty list, and a folder that cannot be read gives no list
  // at all.
  EXPECT_THAT(tryListFiles("E:\\D\\*.DBF"), testing::Optional(IsEmpty()));
  EXPECT_FALSE(tryListFiles("E:\\NEMA\\*.DBF"));
  EXPECT_TRUE(fileExists("E:\\D\\.hidden"));
  EXPECT_FALSE(fileExists("E:\\D"));
}

TEST(Folders, ADriveAloneIsItsRoot) {
  // To Windows "C:" means the current folder of that drive; here it has to mean the root.
  ASSERT_TRUE(setCurrentFolder("C:"));
  EXPECT_EQ(currentFolder(), "C:\\");
  EXPECT_EQ(fullPath("A\\..\\B"), "C:\\B");
  EXPECT_FALSE(setCurrentFolder("C:\\NEMA"));
}

}  // namespace
}  // namespace kreto::test
