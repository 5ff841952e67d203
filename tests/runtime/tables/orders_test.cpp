/*
 * Checks that the orders of a table agree with its records, through walks, seeks and the bytes of
 * the index file itself. The customers made here carry their record number as SALDO, so a found
 * balance also tells the record. One test compares walks with a sorted model; another rereads the
 * file after each change and has NtxPages judge its pages. A newly created index is the current
 * order, so a test that wants an earlier one calls setOrder first.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>

#include "common/adapter.h"
#include "common/function_table.h"
#include "customers.h"
#include "format/ntx_pages.h"
#include "support/files.h"
#include "support/values.h"

namespace kreto::tables {
namespace {

using test::errorOf;
using testing::HasSubstr;

TEST(Orders, EqualASortedModelAfterRandomAppendsAndKeyChanges) {
  const std::string keys[] = {"NAZIV", "SALDO", "DATUM", "PDV"};
  createCustomers("KUPCI");
  Table& table = use("KUPCI", {.exclusive = true});
  for (const std::string& key : keys) table.createIndex(key, key);

  std::mt19937 random(1);
  std::vector<std::array<int, std::size(keys)>> model;
  for (int step = 0; step < 2000; ++step) {
    // Step 0 appends, so the model has a row before the first modulo by its size. The run ends
    // with 1000 records.
    if (step % 2 == 0) {
      ASSERT_TRUE(table.append());
      model.emplace_back();
    } else {
      table.goTo(1 + random() % model.size());
    }
    auto& row = model[table.recordNumber() - 1];
    // Letters run from 65 to 254 and are compared as ints, so the walk must order bytes above 127
    // after the others, not as negative chars. Balances are quarters from -250.00 to 249.75, which
    // two decimals hold exactly.
    row = {int('A' + random() % 190), int(random() % 2000) - 1000, int(random() % 400),
           int(random() % 2)};
    table.put("NAZIV", std::string(1, static_cast<char>(row[0])));
    table.put("SALDO", row[1] / 4.0);
    table.put("DATUM", Date(2025, 1, 1) + row[2]);
    table.put("PDV", row[3] == 1);
  }

  for (int order = 1; order <= table.orderCount(); ++order) {
    std::vector<RecordNumber> sorted(model.size()), walked;
    std::iota(sorted.begin(), sorted.end(), 1);
    // Record numbers start out ascending and the sort is stable, so equal keys are expected in
    // record order. Column order - 1 fits because the indexes were created in the sequence of
    // `keys`.
    std::ranges::stable_sort(sorted, {}, [&](RecordNumber n) { return model[n - 1][order - 1]; });
    table.setOrder(order);
    for (table.goTop(); !table.atEnd(); table.skip()) walked.push_back(table.recordNumber());
    EXPECT_EQ(walked, sorted) << keys[order - 1];
  }
}

TEST(Orders, SeekWholeKeysAndBeginningsOfTexts) {
  createCustomers("KUPCI", {"Mika", "Ana", "Milan", "Mika"});
  Table& table = use("KUPCI");
  table.createIndex("NAZIV", "UPPER(TRIM(NAZIV))");
  table.createIndex("SALDO", "-SALDO");
  const auto found = [&](const Value& key) { return table.seek(key) ? table.recordNumber() : 0; };

  EXPECT_EQ(found(-3), 3u);
  // A number far too wide for the key is simply not found, while a text sought in a numeric order
  // is an error.
  EXPECT_EQ(found(-1e30), 0u);
  EXPECT_THAT(errorOf([&] { found("3"); }), HasSubstr("must be a number"));
  table.setOrder(1);
  EXPECT_EQ(found("MI"), 1u);
  EXPECT_EQ(found("MILAN"), 3u);
  EXPECT_EQ(found("B"), 0u);
  EXPECT_TRUE(table.atEnd());
  // The keys are ANA (2), MIKA (1), MIKA (4), MILAN (3). No key begins with B, so the nearest is
  // the first MIKA, and one skip from there gives record 4.
  EXPECT_FALSE(table.seekNearest("B"));
  table.skip();
  EXPECT_EQ(table.recordNumber(), 4u);
}

TEST(Orders, KeysOfNumericFieldsAreAsWideAsTheField) {
  createCustomers("KUPCI", {"a"});
  for (const auto& [key, stored] : {std::pair{"SALDO", "000001.00"}, {"STR(SALDO)", "     1.00"}}) {
    use("KUPCI").createIndex("KUPCI", key);
    close();
    const std::string content = test::readFile("KUPCI.NTX");
    // Offset 14 of an NTX header holds the key length. Both stored forms of 1.00 have nine
    // characters, one filled with zeros and one with blanks.
    EXPECT_EQ(content[14], 9) << key;
    EXPECT_THAT(content, HasSubstr(stored));
  }
}

TEST(Orders, KeysOfVaryingLengthAreNotCut) {
  createCustomers("KUPCI", {"a", "b"});
  use("KUPCI").createIndex("KUPCI", "ALLTRIM(STR(SALDO + 10, 9, 0))");
  ASSERT_TRUE(current().seek("12"));
  EXPECT_EQ(current().recordNumber(), 2u);

  // This key has 18 characters for an empty name but 8 for the names in the table, so its length
  // depends on the record.
  use("KUPCI").createIndex("KUPCI", "IIF(EMPTY(NAZIV), 'bez ikakvog naziva', NAZIV)");
  use("KUPCI").openIndex("KUPCI");
  EXPECT_EQ(namesOf(current()), "a b");
}

TEST(Orders, ShowEveryRecordOnceAfterAWriterDiedHalfWay) {
  createCustomers("KUPCI", {"a", "b"});
  Table& table = use("KUPCI");
  table.createIndex("KUPCI", "NAZIV");
  const auto enter = [](const char* name, RecordNumber record) {
    IndexFile(openFile("KUPCI.NTX", {})).insert({padRight(name, 8), record});
  };

  // Record 1 has the key "a", so this entry is out of date; the next is for record 3, one after
  // the last. Walks and seeks must pass over both.
  enter("z", 1);
  enter("", 3);
  EXPECT_EQ(namesOf(table), "a b");
  EXPECT_FALSE(table.seek("z"));
  // Record 4 lies two past the end, which no interrupted append explains. Its blank key sorts
  // before the names, so goTop meets it.
  enter("", 4);
  EXPECT_EQ(attempt([&] { table.goTop(); }).value().subCode, kFileDamaged);
}

// Keys so long that a page holds two: a few hundred records make a tree of many levels.
TEST(Orders, WritePagesAsCNtxDoesAfterEveryKindOfChange) {
  const std::set<std::string> everyKind = {
      "insertion",        "removal at level 0", "removal at level 1",
      "split at level 0", "split at level 1",   "join at level 0",
      "join at level 1",  "new root",           "page from the free list"};
  createCustomers("KUPCI");
  Table& table = use("KUPCI");
  table.createIndex("KUPCI", "PADR(NAZIV, 300)");
  std::mt19937 random(1);
  std::set<std::string> seen;
  test::NtxPages before(test::readFile("KUPCI.NTX"));
  for (int step = 0; step < 600; ++step) {
    if (step < 150 || random() % 3 == 0) {
      ASSERT_TRUE(table.append());
    } else {
      table.goTo(1 + random() % table.recordCount());
      ASSERT_TRUE(table.lockRecord());
    }
    // Late in the run most names go to one end, which empties pages elsewhere.
    const int spread = step < 300 ? 1000 : 30;
    // With spread 1000 the letter runs from a to z; with 30 the largest value is 25 * 30 / 1000 =
    // 0, so it is a every time.
    table.put("NAZIV", std::string(1, static_cast<char>('a' + random() % 26 * spread / 1000)) +
                           std::to_string(random() % 1000));
    // The unlock writes the change out, so the file is read only after it.
    table.unlock();

    test::NtxPages after(test::readFile("KUPCI.NTX"));
    const std::set<std::string> kinds = test::kindsOfChange(before, after);
    ASSERT_THAT(after.faults, testing::IsEmpty())
        << "step " << step << ": " << join({kinds.begin(), kinds.end()}, ", ");
    ASSERT_EQ(after.entries.size(), table.recordCount());
    seen.insert(kinds.begin(), kinds.end());
    before = std::move(after);
  }
  EXPECT_GE(before.height(), 5u);
  for (const std::string& kind : everyKind) EXPECT_TRUE(seen.contains(kind)) << kind;
}

TEST(Orders, AKeyFromAFileCallsNoExportAndNoKeyClosesItsTable) {
  createCustomers("KUPCI", {"a"});
  int calls = 0;
  // The result is one digit whatever the count, so the key keeps its width between calls.
  const Block counted = block([&] { return std::to_string(++calls % 10); });
  registerFunction("KLJUC", counted);
  use("KUPCI").createIndex("KUPCI", "KLJUC()");
  use("KUPCI").openIndex("KUPCI");

  registerFunction("KLJUC", counted, FunctionKind::Export);
  // Creating and opening the index has already called the function; from zero, a single call
  // during the refused opening would show.
  calls = 0;
  EXPECT_THAT(errorOf([] { use("KUPCI").openIndex("KUPCI"); }),
              testing::AllOf(HasSubstr("not allowed"), HasSubstr("8999")));
  EXPECT_EQ(calls, 0);

  registerFunction("KLJUC", block([] { close(); }));
  EXPECT_THAT(errorOf([] { current().openIndex("KUPCI"); }), HasSubstr("cannot move, change or"));
}

}  // namespace
}  // namespace kreto::tables
