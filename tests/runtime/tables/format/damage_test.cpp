/*
 * Damages tables, memo files and indexes at random and uses them, to show that bad content ends in
 * the damaged-file error and not in a crash or a runaway file. Each test builds one whole file in
 * memory and hands it to useDamagedCopies with a function that reads and writes it. That function
 * gets a fresh damaged copy each time and works on it in place, so its length afterwards shows how
 * far the file grew.
 */
#include <gmock/gmock.h>

#include <random>

#include "common/text.h"
#include "memory_file.h"
#include "runtime/tables/format/dbf_file.h"
#include "runtime/tables/format/index_builder.h"
#include "runtime/tables/format/index_file.h"
#include "runtime/tables/format/memo_file.h"

namespace kreto::tables {
namespace {

constexpr int kFiles = 2000;

/// Cuts the file, or changes a few bytes, mostly near the start of a block, where the numbers are.
std::string damaged(std::string content, size_t blockLength, std::mt19937& random) {
  if (random() % 8 == 0) return content.erase(random() % content.size());
  for (int count = 1 + random() % 3; count > 0; --count) {
    size_t place = random() % content.size();
    // With blocks of 512, place 1300 becomes 1024 plus 0 to 23. The last block may be shorter than
    // that, hence the remainder taken below.
    if (random() % 4 != 0) place = place / blockLength * blockLength + random() % 24;
    const unsigned values[] = {0, 4, 8, 0xFF, static_cast<unsigned>(random())};
    content[place % content.size()] = static_cast<char>(values[random() % std::size(values)]);
  }
  return content;
}

/// Every damaged copy must either still work or give the damaged-file error, and stay small.
void useDamagedCopies(const std::string& whole, size_t blockLength,
                      const std::function<void(std::string&)>& use) {
  // The fixed seed gives the same copies in each run, so the file number in a message is enough to
  // find a failure again.
  std::mt19937 random(2026);
  int noticed = 0;
  for (int file = 0; file < kFiles; ++file) {
    std::string content = damaged(whole, blockLength, random);
    const int subCode = subCodeOf([&] { use(content); });
    ASSERT_THAT(subCode, testing::AnyOf(-1, kFileDamaged)) << "file " << file;
    // Using the file may add to it, but a damaged count or position must not make it grow without
    // measure.
    ASSERT_LT(content.size(), 4 * whole.size()) << "file " << file;
    noticed += subCode == kFileDamaged;
  }
  // At least 201 of the 2000 copies must be noticed; otherwise the damage hardly touched anything
  // that matters.
  EXPECT_GT(noticed, kFiles / 10);
}

TEST(Damage, ToATable) {
  std::string whole = emptyDbf({{"C", FieldType::Text, 5},
                                {"N", FieldType::Number, 8, 2},
                                {"D", FieldType::Date},
                                {"L", FieldType::Logical},
                                {"M", FieldType::Memo}},
                               Date(2026, 1, 1));
  for (int n = 0; n < 4; ++n) {
    // The record is a blank mark, then "tekst", 8 places for -12.50, 8 for the date, T, and 10 for
    // the memo number, 33 bytes in all.
    DbfFile(fileOver(whole)).append(" tekst  -12.5020260101T         1", claimAny);
  }

  useDamagedCopies(whole, 32, [](std::string& content) {
    DbfFile dbf(fileOver(content));
    // Made to the length that the damaged header claims, so a wrong length reaches the writing
    // code as well.
    dbf.append(std::string(dbf.recordLength(), ' '), claimAny);
    for (RecordNumber n = 1; n <= dbf.count(); ++n) {
      for (size_t i = 0; i < dbf.fields().size(); ++i) {
        decodeField(dbf.fields()[i], dbf.record(n).substr(dbf.offsetOf(i), dbf.fields()[i].width));
      }
    }
  });
}

TEST(Damage, ToAMemoFile) {
  std::string whole = emptyDbt();
  // 700 bytes take two blocks of 512, numbers 1 and 2, so the next memo starts at 3. These are the
  // numbers read below.
  MemoFile(fileOver(whole)).add(std::string(700, 'x'));
  MemoFile(fileOver(whole)).add("last");

  useDamagedCopies(whole, 512, [](std::string& content) {
    MemoFile memos(fileOver(content));
    memos.read(1);
    memos.read(3);
    EXPECT_EQ(memos.read(memos.add("new")), "new");
  });
}

TEST(Damage, ToAnIndex) {
  constexpr RecordNumber kRecords = 14;
  const KeyFormat format{.expression = "K", .size = 300};
  // The last digit is the key, so records 1 and 11, or 3 and 13, share one. Removing 3 and 4 then
  // has to leave 13 and 14 in place.
  const auto keyOf = [&](RecordNumber n) { return format.encode(std::to_string(n % 10)); };
  std::string whole;
  buildIndex(*fileOver(whole), format, kRecords, keyOf);
  for (const RecordNumber n : {3, 4}) IndexFile(fileOver(whole)).remove({keyOf(n), n});

  useDamagedCopies(whole, kPageLength, [&](std::string& content) {
    IndexFile index(fileOver(content));
    // All three get the key "1" and join records 1 and 11 among equal keys.
    for (const RecordNumber n : {21, 31, 41}) index.insert({keyOf(n), n});
    for (const RecordNumber n : {7, 8, 10}) index.remove({keyOf(n), n});
    // The walk has to come to an end on damaged pages too, or the test would hang here.
    for (auto at = index.first(); at;) at = index.after(*at);
    index.last();
  });
}

}  // namespace
}  // namespace kreto::tables
