/*
 * Checks that C_NTX builds an index from a key expression, and that a build which fails or is
 * killed does no harm to the files around it. The tests start with a KUPCI table of three records,
 * b, c and a, and with the empty area 5 selected, so that a changed selection or a table left open
 * shows. Later tests stop a build midway in a separate host process, and alter the bytes of index
 * pages by hand.
 */
#include <gmock/gmock.h>
#include <kreto/kreto.h>

#include "support/boxes.h"
#include "support/files.h"
#include "support/host.h"
#include "support/user.h"
#include "tests/runtime/tables/customers.h"
#include "tests/runtime/tables/format/ntx_pages.h"

namespace kreto::tables {
namespace {

using testing::HasSubstr;

constexpr char kProgressTitle[] = "KUPCI.DBF -- KUPCI.NTX";

class Indexing : public testing::Test {
 protected:
  Indexing() {
    createCustomers("KUPCI", {"b", "c", "a"});
    select(5);
  }

  static void expectNothingLeftOpen() {
    EXPECT_EQ(selectedArea(), 5);
    EXPECT_THAT(usedAreas(), testing::IsEmpty());
    EXPECT_FALSE(test::Desktop::find(kProgressTitle));
  }

  static std::string namesInOrder() {
    const BorrowedArea area;
    use("KUPCI").openIndex("KUPCI");
    return namesOf(current());
  }
};

TEST_F(Indexing, NeedsAKeyAndATableThatNobodyHasOpen) {
  // A missing key or a missing table gives false, with neither an error nor a box to answer.
  EXPECT_EQ(C_NTX("KUPCI.DBF", "KUPCI.NTX"), false);
  EXPECT_EQ(C_NTX("NEMA.DBF", "KUPCI.NTX", "NAZIV"), false);
  {
    const test::HeldFile held("KUPCI.DBF");
    // The build waits on its box, so the answer has to come from a User that acts alongside the
    // call.
    const test::User user([](test::Desktop& desktop) {
      test::answerBox(desktop, {"Stop mreža", "kupci.dbf", test::BoxIcon::Error});
    });
    EXPECT_EQ(C_NTX("kupci.dbf", "KUPCI.NTX", "NAZIV"), false);
  }
  EXPECT_FALSE(test::exists("KUPCI.NTX"));

  EXPECT_EQ(C_NTX("KUPCI.DBF", "KUPCI.NTX", "SALDO * -1"), true);
  expectNothingLeftOpen();
  // SALDO grows with the record number, so the negated keys run from the third record back to the
  // first: a, c, b.
  EXPECT_EQ(namesInOrder(), "a c b");
}

TEST_F(Indexing, AdvancesTheProgressDialogOnceForEachRecord) {
  std::string seen;
  registerFunction("KLJUC", block([&](const std::string& name) {
                     EXPECT_TRUE(test::Desktop::find(kProgressTitle));
                     seen += toText(Expression("{progres_current, progres_maximum}").evaluate());
                     return name;
                   }));
  memvar::declarePublic("vrati");

  EXPECT_EQ(C_NTX("KUPCI.DBF", "KUPCI.NTX", "KLJUC(NAZIV)", true), true);
  // The counter runs one ahead of the records: the key of record 1 sees 2 of 3, and that of record
  // 3 sees 4 of 3. Matching a part of the text leaves room for evaluations outside the loop.
  EXPECT_THAT(seen, HasSubstr("{2, 3}{3, 3}{4, 3}"));
  EXPECT_THAT(seen, testing::Not(HasSubstr("5")));
  // The key of the last record read, with the blanks that fill its field.
  EXPECT_EQ(memvar::get("vrati"), "a       ");
  expectNothingLeftOpen();
  // The first function expects the dialog on the screen, which would fail if the key were
  // evaluated again after the build.
  registerFunction("KLJUC", block([](const std::string& name) { return name; }));
  EXPECT_EQ(namesInOrder(), "a b c");
}

TEST_F(Indexing, AFailureKeepsTheEarlierIndexAndIsToldAfterTheCleanUp) {
  ASSERT_EQ(C_NTX("KUPCI.DBF", "KUPCI.NTX", "NAZIV"), true);
  // Taken after a good build, so that any temporary file a failed one leaves makes the lists
  // differ.
  const std::vector<std::string> files = test::namesIn(test::kProgramFolder);
  const ErrorHandlerScope handler([](const Error& error) {
    // The checks run inside the handler, before breakOut unwinds the call, so they prove that the
    // tables and the dialog were closed before the error was raised.
    expectNothingLeftOpen();
    breakOut(error);
  });

  for (const bool progress : {false, true}) {
    // The keys fail for different reasons: an unfinished expression, an unknown name, a division
    // by zero where SALDO is 3, a text of 400 characters, and an array.
    for (const char* key : {"NAZIV +", "NEMA", "1 / (SALDO - 3)", "SPACE(400)", "{1}"}) {
      EXPECT_THROW(C_NTX("KUPCI.DBF", "KUPCI.NTX", key, progress), Break) << key;
    }
  }
  test::setReadOnly("KUPCI.NTX");
  EXPECT_THROW(C_NTX("KUPCI.DBF", "KUPCI.NTX", "SALDO", true), Break);
  test::setReadOnly("KUPCI.NTX", false);
  EXPECT_EQ(test::namesIn(test::kProgramFolder), files);
  EXPECT_EQ(namesInOrder(), "a b c");
}

/// Builds the index of KUPCI until the key of "c", and waits there for its end.
HOST_PROGRAM(buildsAndIsKilled) {
  registerFunction("KLJUC", block([](const std::string& name) {
                     // NAZIV arrives padded with blanks, hence the trim. "c" is the second record,
                     // so the build is halted with its work begun but not finished.
                     if (trim(name) == "c") {
                       test::tellTest("building");
                       test::hearTest();
                     }
                     return name;
                   }));
  C_NTX("KUPCI.DBF", "KUPCI.NTX", "KLJUC(NAZIV)");
}

std::vector<std::string> leftoversOf(const std::string& index) {
  std::vector<std::string> found;
  for (const std::string& name : test::namesIn(test::kProgramFolder)) {
    if (name.starts_with(index + ".~")) found.push_back(name);
  }
  return found;
}

// Another program's neighbour that the build can tell apart stays: one that is still being
// written, and one that is not a build's.
TEST_F(Indexing, ABuildRemovesWhatAKilledBuildOfThatIndexLeft) {
  // The first file has the name of this index but is no build's; the second belongs to another
  // index. Both must survive every build below.
  test::writeFile("KUPCI.NTX.~123", "a copy");
  test::writeFile("DRUGI.NTX.~part123", "another index");
  const auto buildAndKill = [] {
    test::Host killed("buildsAndIsKilled");
    EXPECT_EQ(killed.readLine(), "building");
    // Listed while the host still waits in its key function, so the temporary file is sure to be
    // there.
    std::vector<std::string> left = leftoversOf("KUPCI.NTX");
    killed.kill();
    return left;
  };
  const std::vector<std::string> first = buildAndKill();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0], "KUPCI.NTX.~123");
  const std::vector<std::string> second = buildAndKill();
  // Still two: the second build removed the first one's file and added its own.
  EXPECT_EQ(second.size(), 2u);
  EXPECT_THAT(second, testing::Not(testing::Contains(first[1])));

  createCustomers("DRUGI", {"x"});
  test::Host running("buildsAndIsKilled");
  EXPECT_EQ(running.readLine(), "building");
  const std::vector<std::string> held = leftoversOf("KUPCI.NTX");
  EXPECT_THAT(held, testing::Not(testing::Contains(second[1])));
  // KUPCI.DBF is held by the running build, so another table supplies the keys for the same index
  // name. The file of the running build must be spared, and this build must leave none of its own.
  use("DRUGI").createIndex("KUPCI", "NAZIV");
  close();
  EXPECT_EQ(leftoversOf("KUPCI.NTX"), held);
  running.kill();

  EXPECT_EQ(C_NTX("KUPCI.DBF", "KUPCI.NTX", "NAZIV"), true);
  EXPECT_THAT(leftoversOf("KUPCI.NTX"), testing::ElementsAre("KUPCI.NTX.~123"));
  EXPECT_EQ(test::readFile("DRUGI.NTX.~part123"), "another index");
  EXPECT_EQ(namesInOrder(), "a b c");
}

// As an earlier writer left them: after the last key of each page, an entry that had been there.
TEST_F(Indexing, ReadsPagesWithAnOldEntryAfterTheLastKeyAndWritesThemClean) {
  std::vector<std::string> names = {"a", "b", "c"};
  {
    // The block closes the exclusive table again, since C_NTX needs KUPCI for itself.
    const BorrowedArea area;
    Table& table = use("KUPCI", {.exclusive = true});
    for (int n = 10; n < 70; ++n) {
      ASSERT_TRUE(table.append());
      // 7 and 60 share no factor, so the 60 values from 10 to 69 each come once, out of order: n =
      // 10 gives 20, n = 11 gives 27. With two digits each, they sort as text just as they do as
      // numbers.
      table.put("NAZIV", std::to_string(n * 7 % 60 + 10));
      names.push_back(std::to_string(n * 7 % 60 + 10));
    }
  }
  std::ranges::sort(names);
  ASSERT_EQ(C_NTX("KUPCI.DBF", "KUPCI.NTX", "PADR(NAZIV, 100)"), true);
  std::string content = test::readFile("KUPCI.NTX");
  const test::NtxPages clean(content);
  // 63 keys of 100 characters cannot fit one page of 1024 bytes, so the tree needs a second level.
  ASSERT_EQ(clean.height(), 2u);
  ASSERT_THAT(clean.faults, testing::IsEmpty());
  for (const std::uint32_t page : clean.treePages) {
    const auto word = [&](size_t at) {
      return static_cast<unsigned char>(content[at]) | static_cast<unsigned char>(content[at + 1])
                                                           << 8;
    };
    const size_t count = word(page);
    // A page starts with its key count and then the offsets of its entries, two bytes each. With 9
    // keys the last key's offset is at page + 18 and that of the entry after it at page + 20. The
    // copy takes record number and key, 104 bytes, but skips the first 4 bytes of the entry, the
    // child page that a branch still needs.
    content.replace(page + word(page + 2 + 2 * count) + 4, 104, content,
                    page + word(page + 2 * count) + 4, 104);
  }
  test::writeFile("KUPCI.NTX", content);
  ASSERT_EQ(test::NtxPages(content).faults.size(), clean.treePages.size());

  EXPECT_EQ(namesInOrder(), join(names, " "));
  {
    const BorrowedArea area;
    Table& table = use("KUPCI");
    table.openIndex("KUPCI");
    // Record 20 was appended with n = 26 and holds "12". The new "9" sorts after "69" and before
    // "a", so its key moves from near the front of the index to near its end.
    table.goTo(20);
    ASSERT_TRUE(table.lockRecord());
    table.put("NAZIV", "9");
    table.unlock();
  }
  const test::NtxPages changed(test::readFile("KUPCI.NTX"));
  size_t rewritten = 0;
  for (const std::uint32_t page : changed.treePages) {
    const std::string now = changed.page(page);
    // Pages that the change did not touch may keep their old entry; those written again must be
    // clean.
    if (now == content.substr(page, 1024)) continue;
    ++rewritten;
    EXPECT_EQ(test::NtxPages::clean(now, 100, 8), now) << page;
  }
  // Without this the loop could pass by comparing nothing.
  EXPECT_GT(rewritten, 0u);
  EXPECT_LT(changed.faults.size(), clean.treePages.size());

  ASSERT_EQ(C_NTX("KUPCI.DBF", "KUPCI.NTX", "PADR(NAZIV, 100)"), true);
  EXPECT_THAT(test::NtxPages(test::readFile("KUPCI.NTX")).faults, testing::IsEmpty());
}

}  // namespace
}  // namespace kreto::tables
