#include <gmock/gmock.h>

#include "customers.h"
#include "index_check.h"
#include "support/files.h"
#include "support/values.h"

// On a drive that is full to the last byte: a change that cannot be written is written whole or
// not at all, and nothing that comes after it writes a part of it.

namespace kreto::tables {
namespace {

using test::errorOf;
using test::readFile;
using testing::HasSubstr;

const std::string kMemo(20'000, 'm');

/// The files of a table as they lie on the disk.
struct Files {
  std::vector<std::string> paths;

  std::vector<std::string> contents() const {
    std::vector<std::string> all;
    for (const std::string& path : paths) all.push_back(readFile(path));
    return all;
  }
};

class FullDrive : public testing::Test {
 protected:
  void SetUp() override {
    if (small.empty()) GTEST_SKIP() << "no small drive to fill: " << test::whyNoSmallDrive();
  }

  /// Whatever is on the small drive cannot grow by a single page after this.
  void fill() const {
    test::fillDrive(small + "\\PUNO.BIN");
    ASSERT_EQ(test::freeBytes(small), 0u);
  }

  const std::string small = test::smallDrive();
};

std::string nameKey(Table& table) { return table.get("NAZIV").asText(); }

// There is room for one page, which the table takes: its memo finds none. A host that makes the
// table where it finds none must be able to make it again.
TEST_F(FullDrive, ATableWhoseMemoCannotBeWrittenIsNotMade) {
  constexpr std::uint64_t kPage = 4096;
  const std::string table = small + "\\KUPCI";
  createCustomers(table, {"a", "b"});
  {
    Table& customers = use(table, {.exclusive = true});
    customers.goTo(1);
    customers.put("OPIS", kMemo);
  }
  close();
  const Files files{{table + ".DBF", table + ".DBT"}};
  const std::vector<std::string> before = files.contents();
  test::fillDrive(small + "\\PUNO.BIN", kPage);

  for (const std::string& name : {table, small + "\\NOVI"}) {
    EXPECT_THAT(errorOf([&] { createCustomers(name); }), HasSubstr(".DBT cannot be written"));
  }
  EXPECT_TRUE(files.contents() == before);
  EXPECT_THAT(test::namesIn(small),
              testing::UnorderedElementsAre("KUPCI.DBF", "KUPCI.DBT", "PUNO.BIN"));
  EXPECT_FALSE(tableExists(small + "\\NOVI"));

  test::eraseFile(small + "\\PUNO.BIN");
  createCustomers(small + "\\NOVI", {"c"});
  EXPECT_EQ(namesOf(use(small + "\\NOVI")), "c");
  close();
}

/// A change that is dropped leaves the record, its memo and every file as they were, whichever
/// call meets the failure, and whatever is called after it.
TEST_F(FullDrive, AMemoThatCannotBeWrittenDropsTheWholeChange) {
  const std::string table = small + "\\KUPCI";
  createCustomers(table, {"a", "b"});
  use(table).createIndex("E:\\KUPCI", "NAZIV");
  close();
  const Files files{{table + ".DBF", table + ".DBT", "E:\\KUPCI.NTX"}};
  fill();

  const std::map<std::string, std::function<void(Table&)>> ways = {
      {"unlock", [](Table& t) { t.unlock(); }},       {"skip", [](Table& t) { t.skip(); }},
      {"flush", [](Table& t) { t.flush(); }},         {"goTo", [](Table& t) { t.goTo(2); }},
      {"append", [](Table& t) { (void)t.append(); }}, {"close", [](Table&) { close(); }}};
  for (const auto& [way, meet] : ways) {
    Table& customers = use(table);
    customers.openIndex("E:\\KUPCI");
    customers.goTo(1);
    ASSERT_TRUE(customers.lockRecord());
    const std::vector<std::string> before = files.contents();
    customers.put("NAZIV", "novi");
    customers.put("SALDO", 99);
    customers.put("OPIS", kMemo);
    EXPECT_EQ(customers.get("OPIS"), kMemo) << way;

    EXPECT_THAT(errorOf([&] { meet(customers); }), HasSubstr("KUPCI.DBT cannot be written")) << way;
    if (way != "close") {
      customers.goTo(1);
      EXPECT_EQ(customers.get("NAZIV"), "a       ") << way;
      EXPECT_EQ(customers.get("SALDO"), 1) << way;
      EXPECT_EQ(customers.get("OPIS"), "") << way;
      EXPECT_EQ(errorOf([&] {
                  customers.unlock();
                  customers.flush();
                  customers.skip();
                  close();
                }),
                "no error")
          << way;
    }
    EXPECT_TRUE(files.contents() == before) << way;
  }

  Table& customers = use(table);
  customers.openIndex("E:\\KUPCI");
  EXPECT_EQ(namesOf(customers), "a b");
  EXPECT_EQ(checkIndex(customers, "E:\\KUPCI.NTX", [&] { return nameKey(customers); }),
            (IndexCheck{.entries = 2}));
}

TEST_F(FullDrive, ATableThatCannotGrowTakesNoRecordAndNoEntry) {
  const std::string table = small + "\\KUPCI";
  createCustomers(table, {"a"});
  use(table).createIndex("E:\\KUPCI", "NAZIV");
  const Files files{{table + ".DBF", table + ".DBT", "E:\\KUPCI.NTX"}};
  fill();

  Table& customers = current();
  std::string error = "no error";
  std::vector<std::string> before;
  for (int appends = 0; appends < 1000 && error == "no error"; ++appends) {
    customers.unlock();
    before = files.contents();
    error = errorOf([&] {
      ASSERT_TRUE(customers.append());
      customers.put("NAZIV", std::to_string(appends));
    });
  }
  EXPECT_THAT(error, HasSubstr("KUPCI.DBF cannot be written"));
  EXPECT_TRUE(files.contents() == before);
  EXPECT_EQ(errorOf([&] { close(); }), "no error");
  EXPECT_TRUE(files.contents() == before);

  use(table).openIndex("E:\\KUPCI");
  const IndexCheck check =
      checkIndex(current(), "E:\\KUPCI.NTX", [] { return nameKey(current()); });
  EXPECT_EQ(check, (IndexCheck{.entries = current().recordCount()}));
  // What needs no room is still written.
  current().goTo(1);
  ASSERT_TRUE(current().lockRecord());
  current().put("SALDO", 5);
  EXPECT_EQ(errorOf([] { close(); }), "no error");
  EXPECT_EQ(use(table).get("SALDO"), 5);
}

// The first index has room, the second has none: an entry that went into the first one comes out
// again when the second one refuses its own.
TEST_F(FullDrive, AnIndexThatCannotGrowLeavesNoPartOfTheChange) {
  createCustomers("KUPCI");
  Table& customers = use("KUPCI");
  for (int n = 0; n < 40; ++n) {
    ASSERT_TRUE(customers.append());
    customers.put("NAZIV", std::to_string(n * 7 % 40));
    customers.put("SALDO", n);
  }
  customers.createIndex("E:\\KUPCI", "NAZIV");
  customers.createIndex(small + "\\DUGI", "PADR(NAZIV, 300)");
  const Files files{{"C:\\PAKET\\KUPCI.DBF", "C:\\PAKET\\KUPCI.DBT", "E:\\KUPCI.NTX"}};
  const auto checks = [&] {
    return std::pair{checkIndex(customers, "E:\\KUPCI.NTX", [&] { return nameKey(customers); }),
                     checkIndex(customers, small + "\\DUGI.NTX",
                                [&] { return customers.evaluate("PADR(NAZIV, 300)").asText(); })};
  };
  fill();

  // Renames until one needs a page that the full drive cannot give.
  std::string error = "no error";
  for (int n = 0; n < 2000 && error == "no error"; ++n) {
    customers.goTo(1 + n * 13 % 40);
    ASSERT_TRUE(customers.lockRecord());
    const std::string name = "r" + std::to_string(n);
    const std::vector<std::string> before = files.contents();
    error = errorOf([&] {
      customers.put("NAZIV", name);
      customers.put("OPIS", name);
      customers.unlock();
    });
    if (error == "no error") continue;
    EXPECT_THAT(error, HasSubstr("DUGI.NTX cannot be written"));
    customers.goTo(1 + n * 13 % 40);
    if (trim(customers.get("NAZIV").asText()) == name) {
      // Only an old entry could not come out: the change is whole.
      EXPECT_EQ(customers.get("OPIS"), name);
      EXPECT_EQ(checks().second.surplus, 1u);
    } else {
      EXPECT_EQ(files.contents()[0], before[0]);
      EXPECT_EQ(checks().first, (IndexCheck{.entries = 40}));
      EXPECT_EQ(checks().second, (IndexCheck{.entries = 40}));
    }
  }
  EXPECT_THAT(error, HasSubstr("cannot be written"));

  // Appends until one fails the same way.
  error = "no error";
  for (int n = 0; n < 2000 && error == "no error"; ++n) {
    const std::vector<std::string> before = files.contents();
    const RecordNumber count = customers.recordCount();
    error = errorOf([&] { ASSERT_TRUE(customers.append()); });
    if (error == "no error") continue;
    EXPECT_THAT(error, HasSubstr("DUGI.NTX cannot be written"));
    EXPECT_EQ(customers.recordCount(), count);
    EXPECT_EQ(files.contents()[0], before[0]);
    const auto [first, second] = checks();
    EXPECT_EQ(first.entries, count);
    EXPECT_EQ(first.missing + first.surplus + first.pastTheEnd + first.pastTheFile, 0u);
    EXPECT_EQ(second.missing + second.pastTheEnd + second.pastTheFile, 0u);
  }
  EXPECT_THAT(error, HasSubstr("cannot be written"));
  EXPECT_EQ(errorOf([] { close(); }), "no error");
}

// A key moves from an inner page of a tree that C_NTX made into a leaf that has room: the new
// entry takes no page, but taking the old one out of the inner page takes new ones.
TEST_F(FullDrive, AnOldEntryThatCannotComeOutLeavesTheChangeWhole) {
  createCustomers("KUPCI");
  Table& customers = use("KUPCI");
  const std::string index = small + "\\DUGI.NTX";
  // The drive hands out pages of 4 KiB, and the last one of the file is to be full too.
  do {
    ASSERT_TRUE(customers.append());
    customers.put("NAZIV", std::to_string(customers.recordCount() - 1));
    customers.closeIndexes();
    customers.createIndex(index, "PADR(NAZIV, 300)");
  } while (readFile(index).size() % 4096 != 0 || customers.recordCount() < 30);
  const test::NtxPages pages(readFile(index));
  const auto inner = std::ranges::find_if(pages.levelOf, [](auto& at) { return at.second > 0; });
  const auto roomy = std::ranges::find_if(pages.levelOf, [&](auto& at) {
    return at.second == 0 && pages.keysIn(pages.pageOf.at(at.first)) < 2;
  });
  ASSERT_TRUE(inner != pages.levelOf.end() && roomy != pages.levelOf.end());
  const RecordNumber moved = inner->first.second;
  const std::string name = trim(roomy->first.first) + "!";
  fill();

  customers.goTo(moved);
  ASSERT_TRUE(customers.lockRecord());
  customers.put("NAZIV", name);
  EXPECT_THAT(errorOf([&] { customers.unlock(); }), HasSubstr("DUGI.NTX cannot be written"));
  EXPECT_EQ(errorOf([&] { close(); }), "no error");

  use("KUPCI").openIndex(index);
  const RecordNumber count = current().recordCount();
  EXPECT_EQ(split(namesOf(current()), " ").size(), count);
  current().goTo(moved);
  EXPECT_EQ(current().evaluate("NAZIV"), padRight(name, 8));
  EXPECT_EQ(
      checkIndex(current(), index, [] { return current().evaluate("PADR(NAZIV, 300)").asText(); }),
      (IndexCheck{.entries = count + 1, .surplus = 1}));
}

}  // namespace
}  // namespace kreto::tables
