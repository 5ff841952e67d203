/*
 * Checks that a saved workspace can be restored, and that the developers' boxes describe the open
 * tables, a field or a list of values correctly. RESTWORKSPACE has to undo changes of order,
 * position and selected area. In the box tests a User answers the boxes in the order of the calls,
 * so the two sequences must be kept in step. Some of these compare line numbers, which ties them
 * to the layout of the source.
 */
#include <gmock/gmock.h>
#include <kreto/kreto.h>

#include "support/files.h"
#include "support/user.h"
#include "support/values.h"
#include "tests/messages/boxes.h"
#include "tests/runtime/tables/customers.h"

namespace kreto::tables {
namespace {

using test::Desktop;
using test::User;
using testing::IsSupersetOf;

TEST(Workspace, PutsEveryTableBackWhereItWas) {
  createCustomers("KUPCI", {"b", "a", "c"});
  Table& ordered = use("KUPCI");
  ordered.createIndex("KUPCI", "NAZIV");
  Table& pastTheEnd = useAgain("KUPCI");
  // Record 0 does not exist, so the table stands past its end, a position that has to be restored
  // too.
  pastTheEnd.goTo(0);
  useAgain("KUPCI");
  select(9);
  const Value state = SAVEWORKSPACE();
  EXPECT_EQ(USEDAREAS(), Array({1, 2, 3}));
  EXPECT_EQ(toText(state.asArray()[0].asArray()[0]), "{{1, {||...}}, {1, {||...}}, {2, {||...}}}");

  // Order, position and selection are all changed, and the third table is closed. The restore has
  // to cope with an area that has no table left.
  ordered.setOrder(0);
  ordered.goBottom();
  pastTheEnd.goTop();
  select(3);
  close();
  RESTWORKSPACE(state);
  EXPECT_EQ(selectedArea(), 9);
  EXPECT_TRUE(pastTheEnd.atEnd());
  // The table was saved on "a", record 2. In index order the next is "b", record 1; without the
  // order it would be record 3.
  ordered.skip();
  EXPECT_EQ(ordered.recordNumber(), 1u);
  EXPECT_NE(test::errorOf([] { RESTWORKSPACE(Array{Array{Array{1}}, 1}); }), "no error");
}

/// Checks that the next box of this title has these lines, and closes it.
void expectLines(Desktop& desktop, const std::string& title,
                 const std::vector<std::string>& lines) {
  const test::Window box = desktop.waitFor(title);
  // The lines may come in any order and among others, so a test lists only those it is about.
  EXPECT_THAT(split(test::boxText(box), ";"), IsSupersetOf(lines));
  test::screenshot(replaceAll(lower(title), " ", "_"));
  box.press(Key::Enter);
}

TEST(DeveloperBoxes, DescribeTheOpenTables) {
  const User user([](Desktop& desktop) {
    expectLines(desktop, "DBF lista", {"Nema otvorenih DBF"});
    expectLines(desktop, "DBF lista", {"Alias otvorenih DBF", "KUPCI", "DRUGI"});
    expectLines(desktop, "DBF work area",
                {"DBF select area....2", "DBF alias..........DRUGI", "DBF orders (NTX)...1"});
  });
  EXPECT_EQ(DBF_INFO(1), Array());
  createCustomers("KUPCI");
  use("KUPCI");
  Table& table = useAgain("KUPCI", {.alias = "drugi"});
  table.createIndex("KUPCI", "NAZIV");
  // With true the facts are returned and no box appears, so the user above has no answer for this
  // call.
  EXPECT_EQ(DBF_INFO(true), Array({Array({"KUPCI", "DRUGI"}), 2, "DRUGI", "C:\\PAKET\\KUPCI.DBF",
                                   table.handle(), table.memoHandle(), 1}));
  DBF_INFO(1);
}

// The first three calls of FIELD_INFO show one box each; the last, without arguments, returns an
// empty array and shows none.
TEST(DeveloperBoxes, DescribeAFieldOrSayWhoAskedForOneThatIsMissing) {
  const Routine routine("knjizi");
  // The box names the line of the call with index 6, ten lines below, so no line may be added or
  // removed between the two.
  const std::string caller = "knjizi (" + std::to_string(__LINE__ + 10) + ")";
  const User user([&](Desktop& desktop) {
    expectLines(desktop, "FIELD structure", {"FIELD name.....SALDO", "FIELD dec......2"});
    expectLines(desktop, "STOP", {"Ne postoji indeks DBF polja: 6", "FIELD_INFO", caller});
    expectLines(desktop, "STOP", {"Ne postoji naziv DBF polja: ", "NEMA"});
  });
  createCustomers("KUPCI");
  use("KUPCI");
  memvar::declarePrivate("nFlen");
  EXPECT_EQ(FIELD_INFO("saldo", NIL, 1), Array({"SALDO", "N", 9, 2, 2}));
  EXPECT_EQ(FIELD_INFO("SALDO", 6), Array());
  EXPECT_EQ(FIELD_INFO("NEMA"), Array());
  EXPECT_EQ(FIELD_INFO(), Array());
  // FIELD_INFO leaves the field's length in the variable that the caller declared.
  EXPECT_EQ(memvar::get("nFlen"), 9);
}

TEST(DeveloperBoxes, StopShowsItsValuesAndCallers) {
  const Routine routine("knjizi");
  // The first STOP stands five lines below and the second right after it, so the lines in between
  // must keep their number.
  const int line = __LINE__ + 5;
  const User user([&](Desktop& desktop) {
    expectLines(desktop, "STOP PRG", {"12.5", "Proc:knjizi() Line:" + std::to_string(line)});
    expectLines(desktop, "STOP PRG", {"A", ".T.", "knjizi() " + std::to_string(line + 1), "() 0"});
  });
  STOP(12.5);
  STOP("A", true, "2");
}

}  // namespace
}  // namespace kreto::tables
