/*
 * Checks what users of one shared table see of each other: locks, appended records, and the files
 * that killed writers leave behind. The fixture opens the same table twice in one process, which
 * is enough to make the two compete for locks. For the kills, separate host processes run
 * appendsForEver and report each record after its unlock. The test collects those reports, then
 * compares them with the table, its memos and its index.
 */
#include <gmock/gmock.h>

#include <iostream>
#include <map>
#include <random>

#include "customers.h"
#include "index_check.h"
#include "support/files.h"
#include "support/host.h"
#include "support/values.h"
#include "support/wait.h"

namespace kreto::tables {
namespace {

using test::errorOf;
using testing::HasSubstr;

const std::string kShared = test::kShare + "\\KUPCI";

class TwoUsers : public testing::Test {
 protected:
  // Runs as the initializer of `one`, so the files exist before `other` opens them. The members
  // are initialized in the order they are declared, which must therefore stay as it is.
  static Table& createAndUse() {
    createCustomers(kShared, {"a", "b", "c"});
    return use(kShared);
  }

  Table& one = createAndUse();
  Table& other = useAgain(kShared);
};

TEST_F(TwoUsers, AWriteNeedsALockAndALockReadsAfresh) {
  // Reading the old balance first gives `other` a value that has gone stale by the time it takes
  // the lock; the 5 at the end shows that locking reads the record again.
  EXPECT_EQ(other.get("SALDO"), 1);
  EXPECT_THAT(errorOf([&] { one.put("SALDO", 5); }), HasSubstr("not locked"));
  EXPECT_THAT(errorOf([&] { one.setDeleted(true); }), HasSubstr("not locked"));
  ASSERT_TRUE(one.lockRecord());
  one.put("SALDO", 5);
  EXPECT_FALSE(other.lockRecord());
  one.unlock();

  ASSERT_TRUE(other.lockRecord());
  EXPECT_EQ(other.get("SALDO"), 5);
}

TEST_F(TwoUsers, ARefusedTableLockKeepsTheRecordLocksAndNothingElse) {
  one.goTo(2);
  other.goTo(3);
  ASSERT_TRUE(one.lockRecord() && other.lockRecord());
  // Record 3, locked by `other`, stands in the way. The refusal must leave record 1 free for
  // `other` and record 2 still locked by `one`.
  EXPECT_FALSE(one.lockTable());
  other.goTo(1);
  EXPECT_TRUE(other.lockRecord());
  other.goTo(2);
  EXPECT_FALSE(other.lockRecord());

  other.unlock();
  ASSERT_TRUE(one.lockTable());
  EXPECT_FALSE(other.append());
  EXPECT_TRUE(one.append());
  one.unlock();
  EXPECT_TRUE(other.lockTable());
  EXPECT_EQ(other.recordCount(), 4u);
}

TEST_F(TwoUsers, AnAppendedRecordIsLockedUntilTheNextAppend) {
  ASSERT_TRUE(one.append());
  one.put("NAZIV", "d");
  other.goTo(4);
  EXPECT_FALSE(other.lockRecord());
  ASSERT_TRUE(one.append());
  EXPECT_TRUE(other.lockRecord());
  // The fifth record is still blank, which gives the space at the end.
  EXPECT_EQ(namesOf(other), "a b c d ");
}

TEST_F(TwoUsers, LocksLieWhereOtherProgramsLookForThem) {
  const std::unique_ptr<File> file = openFile(kShared + ".DBF", {});
  // Record n is locked at byte 1,000,000,000 + n, so this takes record 2 and leaves record 1 free.
  ASSERT_TRUE(file->lock({1'000'000'002, 1}, {}));
  EXPECT_TRUE(one.lockRecord());
  one.skip();
  EXPECT_FALSE(one.lockRecord());
  file->unlock({1'000'000'002, 1});

  ASSERT_TRUE(one.lockTable());
  EXPECT_FALSE(file->lock({2'000'000'000, 1}, {}));
  EXPECT_TRUE(file->lock({2'000'000'001, 1}, {}));
  // The table lock reaches byte 2,000,000,000 and leaves this one alone. An append needs it, so it
  // is refused even to the holder of the table lock.
  ASSERT_TRUE(file->lock({1'000'000'000, 1}, {}));
  EXPECT_FALSE(one.append());
}

TEST(SharedTable, DoesNotGrowIntoItsLocks) {
  constexpr int kRecordLength = 50'000;
  create("VELIKA", {{"TEKST", FieldType::Text, kRecordLength - 1}});
  {
    const std::unique_ptr<File> file = openFile("VELIKA.DBF", {});
    file->truncate(kLockOffset - 1);
    // The record count is stored low byte first: 0x4E1F is 19,999. Those records take 999,950,000
    // bytes, and one more would bring them to 1,000,000,000, where the locks begin.
    file->write(4, "\x1F\x4E");  // 19,999 records
  }
  EXPECT_THAT(errorOf([] { return use("VELIKA").append(); }), HasSubstr("greatest size"));
  EXPECT_EQ(current().recordCount(), 19'999u);
}

/// Appends customers for ever, with a balance and a memo, and tells each one's name once the
/// unlock that writes it has returned.
HOST_PROGRAM(appendsForEver) {
  Table& table = use(kShared);
  table.openIndex(kShared);
  for (int n = 0;; ++n) {
    // The multiplication scatters neighbouring numbers over the index: 1 gives 7919, 2 gives 5831.
    // With a mark of two letters a name has at most 7 characters and fits the field of 8.
    const std::string name = std::to_string(n * 7919 % 10007) + test::hostArguments()[0];
    if (!table.append()) continue;
    table.put("NAZIV", name);
    table.put("SALDO", n);
    // Memos have 0, 300 or 600 dots, so some need more than one block of 512 bytes.
    table.put("OPIS", name + std::string(n % 3 * 300, '.'));
    table.unlock();
    test::tellTest(name + " " + std::to_string(n));
  }
}

// Two writers at a time, each killed after a few records, at whatever moment that is.
TEST(SharedTable, OutlivesWritersThatAreKilled) {
  constexpr int kKills = 60;
  test::setTimeLimit(std::chrono::minutes(4));
  createCustomers(kShared);
  use(kShared).createIndex(kShared, "PADR(NAZIV, 200)");
  close();

  std::mt19937 random(1);
  std::map<std::string, int> committed;
  std::unique_ptr<test::Host> writers[2];
  int started = 0;
  const auto start = [&](std::unique_ptr<test::Host>& writer) {
    // Each writer gets its own mark, from "aa" to "hc" for the 60 started, so names of different
    // writers cannot collide in `committed`.
    const std::string mark{static_cast<char>('a' + started % 26),
                           static_cast<char>('a' + started / 26)};
    ++started;
    writer = std::make_unique<test::Host>("appendsForEver", test::HostOptions{.arguments = {mark}});
  };
  const auto kill = [&](std::unique_ptr<test::Host>& writer) {
    writer->kill();
    const std::vector<std::string> lines = split(writer->output(), "\n");
    // The last piece is left out: it is empty after a complete line, or a line that the kill cut
    // short.
    for (auto line = lines.begin(); line + 1 < lines.end(); ++line) {
      const std::vector<std::string> words = split(*line, " ");
      committed[words[0]] = std::stoi(words[1]);
    }
  };
  for (auto& writer : writers) start(writer);
  for (int kills = 0; kills < kKills; ++kills) {
    std::unique_ptr<test::Host>& writer = writers[writers[1] ? random() % 2 : 0];
    for (int lines = 1 + random() % 8; lines > 0; --lines) writer->readLine();
    kill(writer);
    if (kills + 2 < kKills) {
      start(writer);
    } else {
      writer.reset();
      // Keeps the remaining writer in the first place, where the choice above looks once the
      // second is empty.
      if (!writers[0]) std::swap(writers[0], writers[1]);
    }
  }

  Table& table = use(kShared);
  table.openIndex(kShared);
  for (const auto& [name, n] : committed) {
    // The padding makes the seek match the whole name and not just the beginning of a longer one.
    ASSERT_TRUE(table.seek(padRight(name, 8))) << name;
    EXPECT_EQ(table.get("SALDO"), n) << name;
    EXPECT_EQ(table.get("OPIS"), name + std::string(n % 3 * 300, '.')) << name;
  }
  EXPECT_EQ(split(namesOf(table), " ").size(), table.recordCount());
  // The key must be built just as the index expression builds it, or every record would count as
  // missing.
  const IndexCheck check = checkIndex(table, kShared + ".NTX",
                                      [&] { return padRight(table.get("NAZIV").asText(), 200); });
  std::cout << committed.size() << " records committed, " << table.recordCount()
            << " in the table; after " << kKills << " kills the index has " << check << "\n";
  EXPECT_EQ(check.missing + check.pastTheEnd + check.pastTheFile + check.faultyPages, 0u);
  // A kill may leave one entry without a record, but it may not lose an entry or harm a page.
  EXPECT_LE(check.surplus, size_t{kKills});
  EXPECT_TRUE(table.lockTable());
  EXPECT_TRUE(table.append());
}

}  // namespace
}  // namespace kreto::tables
