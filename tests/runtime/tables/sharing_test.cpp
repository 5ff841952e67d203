#include <gmock/gmock.h>

#include <random>

#include "customers.h"
#include "support/files.h"
#include "support/host.h"
#include "support/values.h"

namespace kreto::tables {
namespace {

using test::errorOf;
using testing::HasSubstr;

const std::string kShared = test::kShare + "\\KUPCI";

class TwoUsers : public testing::Test {
 protected:
  static Table& createAndUse() {
    createCustomers(kShared, {"a", "b", "c"});
    return use(kShared);
  }

  Table& one = createAndUse();
  Table& other = useAgain(kShared);
};

TEST_F(TwoUsers, AWriteNeedsALockAndALockReadsAfresh) {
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
  EXPECT_EQ(namesOf(other), "a b c d ");
}

TEST_F(TwoUsers, LocksLieWhereOtherProgramsLookForThem) {
  const std::unique_ptr<File> file = openFile(kShared + ".DBF", {});
  ASSERT_TRUE(file->lock({1'000'000'002, 1}, {}));
  EXPECT_TRUE(one.lockRecord());
  one.skip();
  EXPECT_FALSE(one.lockRecord());
  file->unlock({1'000'000'002, 1});

  ASSERT_TRUE(one.lockTable());
  EXPECT_FALSE(file->lock({2'000'000'000, 1}, {}));
  EXPECT_TRUE(file->lock({2'000'000'001, 1}, {}));
  ASSERT_TRUE(file->lock({1'000'000'000, 1}, {}));
  EXPECT_FALSE(one.append());
}

TEST(SharedTable, DoesNotGrowIntoItsLocks) {
  constexpr int kRecordLength = 50'000;
  create("VELIKA", {{"TEKST", FieldType::Text, kRecordLength - 1}});
  {
    const std::unique_ptr<File> file = openFile("VELIKA.DBF", {});
    file->truncate(kLockOffset - 1);
    file->write(4, "\x1F\x4E");  // 19,999 records
  }
  EXPECT_THAT(errorOf([] { return use("VELIKA").append(); }), HasSubstr("greatest size"));
  EXPECT_EQ(current().recordCount(), 19'999u);
}

/// Appends customers for ever, and tells each one's name once it is committed.
HOST_PROGRAM(appendsForEver) {
  Table& table = use(kShared);
  table.openIndex(kShared);
  for (int n = 0;; ++n) {
    const std::string name = std::to_string(n * 7919 % 10007) + test::hostArguments()[0];
    if (!table.append()) continue;
    table.put("NAZIV", name);
    table.put("OPIS", name);
    table.unlock();
    test::tellTest(name);
  }
}

TEST(SharedTable, OutlivesWritersThatAreKilled) {
  createCustomers(kShared);
  use(kShared).createIndex(kShared, "PADR(NAZIV, 200)");
  close();

  std::mt19937 random(1);
  std::vector<std::string> committed;
  for (const char* mark : {"a", "b", "c", "d", "e", "f"}) {
    test::Host writer("appendsForEver", {.arguments = {mark}});
    for (int lines = 1 + random() % 30; lines > 0; --lines) writer.readLine();
    writer.kill();
    const std::vector<std::string> lines = split(writer.output(), "\n");
    committed.insert(committed.end(), lines.begin(), lines.end() - 1);
  }

  Table& table = use(kShared);
  table.openIndex(kShared);
  for (const std::string& name : committed) {
    EXPECT_TRUE(table.seek(name + " ")) << name;
    EXPECT_EQ(table.get("OPIS"), name);
  }
  EXPECT_EQ(split(namesOf(table), " ").size(), table.recordCount());
  EXPECT_TRUE(table.lockTable());
  EXPECT_TRUE(table.append());
}

}  // namespace
}  // namespace kreto::tables
