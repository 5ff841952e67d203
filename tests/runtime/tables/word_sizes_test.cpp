// Programs of both word sizes keep one set of books: the same table, memo and index files.

#include <gmock/gmock.h>

#include "customers.h"
#include "support/files.h"
#include "support/host.h"

namespace kreto::tables {
namespace {

const std::string kShared = test::kShare + "\\KNJIGE";
constexpr int kRounds = 200;
/// Longer than one block of the memo file.
constexpr std::size_t kMemoLength = 700;

std::string memoOf(const std::string& name) {
  std::string memo;
  while (memo.size() < kMemoLength) memo += name + ";";
  return memo;
}

/// Adds customers with memos, counts each round in the first record under its lock, and renames
/// every fifth customer it added, which moves it in the index.
HOST_PROGRAM(keepsTheBooks) {
  const std::string mark = test::hostArguments().at(0);
  Table& table = use(kShared);
  table.openIndex(kShared);
  for (int round = 0; round < kRounds; ++round) {
    const std::string name = mark + std::to_string(round);
    while (!table.append()) {
    }
    table.put("NAZIV", name);
    table.put("OPIS", memoOf(name));
    table.unlock();

    table.goTo(1);
    while (!table.lockRecord()) {
    }
    table.put("SALDO", table.get("SALDO").asNumber() + 1);
    table.unlock();

    if (round % 5 == 4) {
      const std::string earlier = mark + std::to_string(round - 2);
      if (!table.seek(earlier + " ") || trim(table.get("NAZIV").asText()) != earlier) std::exit(2);
      while (!table.lockRecord()) {
      }
      table.put("NAZIV", earlier + "x");
      table.put("OPIS", memoOf(earlier + "x"));
      table.unlock();
    }
  }
  test::tellTest("done");
}

/// Every record in the order of the index: its number, name, balance and memo.
std::string booksInOrder() {
  Table& table = use(kShared);
  table.openIndex(kShared);
  std::string books;
  for (table.goTop(); !table.atEnd(); table.skip()) {
    books += std::to_string(table.recordNumber()) + " " + trim(table.get("NAZIV").asText()) + " " +
             table.get("SALDO").asNumber().text() + " " + table.get("OPIS").asText() + "\n";
  }
  close();
  return books;
}

HOST_PROGRAM(readsTheBooks) { test::tellTest(booksInOrder()); }

TEST(BothWordSizes, KeepOneSetOfBooks) {
  if (!test::otherWordSizeRuns()) GTEST_SKIP() << "this machine runs one word size only";
  createCustomers(kShared, {"0"});
  use(kShared).createIndex(kShared, "NAZIV");
  close();

  test::Host own("keepsTheBooks", {.arguments = {"A"}});
  test::Host other("keepsTheBooks", {.arguments = {"B"}, .otherWordSize = true});
  EXPECT_EQ(own.readLine(), "done") << own.errors();
  EXPECT_EQ(other.readLine(), "done") << other.errors();
  ASSERT_EQ(own.wait(), 0);
  ASSERT_EQ(other.wait(), 0);

  const std::string books = booksInOrder();
  const std::vector<std::string> lines = split(books, "\n");
  ASSERT_EQ(lines.size(), 2 + 2 * kRounds);  // with the empty piece after the last line end
  EXPECT_EQ(lines.front(), "1 0 " + std::to_string(1 + 2 * kRounds) + ".00 ");
  std::vector<std::string> names;
  for (const char* mark : {"A", "B"}) {
    for (int round = 0; round < kRounds; ++round) {
      const bool renamed = round % 5 == 2 && round + 2 < kRounds;
      names.push_back(std::string(mark) + std::to_string(round) + (renamed ? "x" : ""));
    }
  }
  std::ranges::sort(names);
  for (std::size_t at = 0; at < names.size(); ++at) {
    EXPECT_THAT(lines[at + 1], testing::EndsWith(" " + names[at] + " 0.00 " + memoOf(names[at])));
  }

  test::Host ownReader("readsTheBooks");
  test::Host otherReader("readsTheBooks", {.otherWordSize = true});
  EXPECT_EQ(ownReader.wait(), 0);
  EXPECT_EQ(otherReader.wait(), 0);
  EXPECT_EQ(ownReader.output(), books + "\n");
  EXPECT_EQ(otherReader.output(), books + "\n");
}

}  // namespace
}  // namespace kreto::tables
