/*
 * Checks single tables, from stored values and movement to copying, and then the work areas that
 * find, open and make them. Failures are provoked with cut, read-only and held files, and the
 * tests then look at what is left on disk. Host programs stand in for other processes: one makes a
 * table again and again until it is killed, another ends with a changed record still open. What
 * they leave is judged by opening the table afresh in the test, which must have closed its own
 * first.
 */
#include <gmock/gmock.h>

#include "common/program_end.h"
#include "customers.h"
#include "support/files.h"
#include "support/host.h"
#include "support/values.h"
#include "support/wait.h"

namespace kreto::tables {
namespace {

using test::errorOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Table, KeepsValuesOfEveryType) {
  createCustomers("KUPCI", {"Ana"});
  // The memo holds a line break and letters outside ASCII, and is long enough to span several
  // blocks of 512 bytes.
  const std::string memo = "Čačak\r\n" + std::string(2000, 'x');
  const std::vector<Value> values = {"Đorđević", -12.35, Date(2026, 2, 28), true, memo};
  Table& written = use("KUPCI", {.exclusive = true});
  for (int position = 1; position <= 5; ++position) written.put(position, values[position - 1]);
  // Field names match in either case. The text is cut to the 8 characters of the field, which
  // leaves "Đorđević", so the comparison with the first value below still holds.
  written.put("naziv", "Đorđević i sinovi");
  written.setDeleted(true);
  // A number is not cut as a text is: 1000000.00 needs ten characters and the field has nine. The
  // refused put leaves -12.35 in place.
  EXPECT_THAT(errorOf([&] { written.put("SALDO", 1e6); }), HasSubstr("too wide for field SALDO"));
  EXPECT_THAT(errorOf([&] { written.get("NEMA"); }), HasSubstr("KUPCI has no field NEMA"));

  Table& read = use("kupci.dbf", {.readOnly = true});
  for (int position = 1; position <= 5; ++position) {
    EXPECT_EQ(read.get(position), values[position - 1]);
  }
  EXPECT_TRUE(read.isDeleted());
  EXPECT_THAT(errorOf([&] { read.put(1, ""); }), HasSubstr("reading only"));
}

TEST(Table, StopsAtBothEnds) {
  createCustomers("KUPCI", {"a", "b", "c"});
  Table& table = use("KUPCI", {.exclusive = true});
  for (const bool indexed : {false, true}) {
    // The names are in record order, so the same numbers must come out with the index as without
    // it.
    if (indexed) table.createIndex("KUPCI", "NAZIV");
    // Five steps pass the end from any of the three records and stop at the blank place after the
    // last, numbered 4, where reading gives empty values and writing fails. Two steps back from
    // there is record 2.
    table.skip(5);
    EXPECT_TRUE(table.atEnd());
    EXPECT_EQ(table.recordNumber(), 4u);
    EXPECT_EQ(table.get("SALDO"), 0);
    EXPECT_THAT(errorOf([&] { table.put("SALDO", 1); }), HasSubstr("past its last record"));
    table.skip(-2);
    EXPECT_EQ(table.recordNumber(), 2u);
    EXPECT_FALSE(table.atStart());
    table.skip(-5);
    EXPECT_EQ(table.recordNumber(), 1u);
    EXPECT_TRUE(table.atStart());
  }
}

TEST(Table, TakesOverRecordsByFieldNameAndCanBeEmptied) {
  createCustomers("STARI", {"b", "a"});
  // Record 1, "b", gets the memo and the deletion mark. In the new table's order it comes last,
  // which is why goBottom finds it below.
  use("STARI", {.exclusive = true}).put("OPIS", "beleška");
  current().setDeleted(true);
  create("NOVI", {{"NAZIV", FieldType::Text, 3},
                  {"OPIS", FieldType::Memo},
                  {"SALDO", FieldType::Text, 4},
                  {"MESTO", FieldType::Text, 2}});
  Table& table = use("NOVI", {.exclusive = true});
  table.createIndex("NOVI", "NAZIV");

  table.appendFrom("STARI");
  EXPECT_EQ(namesOf(table), "a b");
  table.goBottom();
  // The balance goes from a numeric field into a text field as "1.00", and MESTO, which the source
  // lacks, stays two blanks.
  EXPECT_EQ(table.evaluate("OPIS + SALDO + MESTO"), "beleška1.00  ");
  EXPECT_TRUE(table.isDeleted());

  table.removeAll();
  EXPECT_EQ(namesOf(table), "");
  // Filling the table again shows that the index was emptied along with the records and still
  // works.
  table.appendFrom("STARI");
  EXPECT_EQ(namesOf(table), "a b");
  EXPECT_THAT(errorOf([] { use("NOVI").removeAll(); }), HasSubstr("not open exclusively"));
}

TEST(WorkAreas, FindTablesInTheDefaultFolderAndThenOnTheSearchPath) {
  test::makeFolder("E:\\FIRMA");
  createCustomers("KUPCI", {"here"});
  createCustomers(test::kShare + "\\KUPCI", {"share"});
  setDefaultFolder("E:\\FIRMA");
  // The table made first lies in the folder that was current before, which is no longer looked in.
  EXPECT_FALSE(tableExists("KUPCI"));
  // The first folder on the path does not exist and is passed over.
  setSearchPath("E:\\NEMA;" + test::kShare);
  EXPECT_EQ(use("KUPCI").get("NAZIV"), "share   ");

  createCustomers("KUPCI", {"firm"});
  // The default folder now has a table of that name and wins over the search path. The alias KUPCI
  // is taken by the table from the share, so this one gets a number.
  EXPECT_EQ(useAgain("KUPCI").path(), "E:\\FIRMA\\KUPCI.DBF");
  EXPECT_EQ(current().alias(), "KUPCI_2");
  EXPECT_EQ(Expression("TRIM(NAZIV) + kupci->naziv").evaluate(), "firmshare   ");
  EXPECT_THAT(errorOf([] { useAgain("KUPCI", {.alias = "kupci"}); }), HasSubstr("in use"));
  // The refused alias, which clashes despite its lower case, has left no third area in use.
  EXPECT_THAT(usedAreas(), ElementsAre(1, 2));
}

TEST(WorkAreas, TellBusyDamagedAndMissingTablesApart) {
  createCustomers("KUPCI", {"a"});
  const auto subCodeOf = [](const char* file) {
    // Takes the error for granted: `value` needs one, so this suits only openings that must fail.
    return attempt([&] { useAgain(file, {.exclusive = true}); }).value().subCode;
  };
  const std::string whole = test::readFile("KUPCI.DBF");
  // Five bytes short, the file no longer holds the one record that its header counts.
  test::writeFile("CUT.DBF", whole.substr(0, whole.size() - 5));
  use("KUPCI");

  EXPECT_EQ(subCodeOf("KUPCI"), 8034);
  // A busy table is no error for tryUse, which returns null instead.
  EXPECT_EQ(tryUse("KUPCI", {.exclusive = true}), nullptr);
  EXPECT_EQ(subCodeOf("CUT"), 8999);
  EXPECT_EQ(subCodeOf("NEMA"), kFileRefused);
  EXPECT_THAT(errorOf([] { createCustomers("KUPCI"); }), HasSubstr("held by another user"));
  EXPECT_EQ(namesOf(*tableIn(1)), "a");

  closeAll();
  // With all areas closed the table file is free, so it is the held memo file alone that makes the
  // table busy.
  const test::HeldFile memos("KUPCI.DBT");
  EXPECT_EQ(tryUse("KUPCI"), nullptr);
}

// Found without its memo file, the table would be taken for one that exists.
TEST(WorkAreas, MakeATableWholeOrNotAtAll) {
  createCustomers("KUPCI", {"a"});
  const std::string table = test::readFile("KUPCI.DBF");
  test::setReadOnly("KUPCI.DBT");
  EXPECT_THAT(errorOf([] { createCustomers("KUPCI"); }), HasSubstr("KUPCI.DBT cannot be"));
  EXPECT_EQ(test::readFile("KUPCI.DBF"), table);
  test::setReadOnly("KUPCI.DBT", false);

  const std::string memo = test::readFile("KUPCI.DBT");
  test::HeldFile memos("KUPCI.DBT");
  EXPECT_THAT(errorOf([] { createCustomers("KUPCI"); }), HasSubstr("KUPCI.DBT is held"));
  // Released before the files are read and compared.
  memos.release();
  EXPECT_EQ(test::readFile("KUPCI.DBF"), table);
  EXPECT_EQ(test::readFile("KUPCI.DBT"), memo);
  EXPECT_THAT(test::namesIn(test::kProgramFolder),
              testing::Not(testing::Contains(HasSubstr(".~"))));
}

/// Makes the table anew for ever, each time with one customer and a memo, and tells the customer.
/// A record that a kill caught half written is blank.
HOST_PROGRAM(createsForEver) {
  for (int n = 0;; ++n) {
    createCustomers("KUPCI");
    Table& table = use("KUPCI", {.exclusive = true});
    if (!table.append()) fail("an exclusive table refused a record");
    // The memo is put before the name, since the test checks the memo of every record that has a
    // name.
    table.put("OPIS", "memo " + std::to_string(n));
    table.put("NAZIV", std::to_string(n));
    close();
    test::tellTest(std::to_string(n));
  }
}

// Every other kill comes as soon as the table's file is seen missing, the others after a record,
// wherever the making of the table has got to by then.
TEST(WorkAreas, AKillWhileATableIsMadeLeavesTheOldTableOrTheNew) {
  constexpr int kKills = 60;
  test::setTimeLimit(std::chrono::minutes(4));
  createCustomers("KUPCI", {"old"});
  // Follows the pattern "memo " plus name that the writer uses, so one check covers the old table
  // and the new ones.
  use("KUPCI", {.exclusive = true}).put("OPIS", "memo old");
  close();
  for (int kills = 0; kills < kKills; ++kills) {
    {
      test::Host writer("createsForEver");
      // Waits for one to three customers, so the kills do not all come at the same round.
      for (int lines = kills % 3; lines >= 0; --lines) writer.readLine();
      if (kills % 2 == 1) {
        while (test::exists("KUPCI.DBF") && writer.running()) continue;
      }
      writer.kill();
    }
    const Opt<Error> error = attempt([] { use("KUPCI", {.exclusive = true}); });
    ASSERT_FALSE(error) << "after " << kills << " kills: " << error->description;
    Table& table = current();
    // Without records, the kill came after the table was made and before its append. Its memo file
    // must then be a bare header of 512 bytes.
    const bool isNew = table.recordCount() == 0;
    if (!isNew) {
      if (const std::string name = trim(table.get("NAZIV").asText()); !name.empty()) {
        EXPECT_EQ(table.get("OPIS"), "memo " + name) << "after " << kills << " kills";
      }
    }
    // The table holds its memo file for itself while it is open.
    close();
    if (isNew) {
      EXPECT_EQ(test::readFile("KUPCI.DBT").size(), 512u) << "a new table with an old memo file";
    }
  }
  // Kills may leave temporary files behind; making the table once more must clear them away.
  createCustomers("KUPCI");
  EXPECT_THAT(test::namesIn(test::kProgramFolder),
              testing::Not(testing::Contains(HasSubstr(".~"))));
}

HOST_PROGRAM(endsWithAChangedRecord) {
  // The record is left changed, with no close or unlock, so only the end of the program can write
  // it. The name put there is the way of ending, which tells the test which one worked.
  use("KUPCI", {.exclusive = true}).put("NAZIV", test::hostArguments()[0]);
  if (test::hostArguments()[0] == "quit") endProgram();
}

TEST(WorkAreas, AreFlushedWhenTheProgramEnds) {
  createCustomers("KUPCI", {"a"});
  for (const std::string way : {"quit", "return"}) {
    // The check at the end of the previous round left the table open here, which would keep the
    // host from opening it exclusively.
    close();
    EXPECT_EQ(test::Host("endsWithAChangedRecord", {.arguments = {way}}).wait(), 0);
    EXPECT_EQ(namesOf(use("KUPCI")), way);
  }
}

}  // namespace
}  // namespace kreto::tables
