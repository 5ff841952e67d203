#include <gmock/gmock.h>
#include <kreto/kreto.h>
#include <kreto/system.h>

#include "support/boxes.h"
#include "support/user.h"
#include "support/values.h"
#include "tests/runtime/tables/customers.h"

namespace kreto::tables {
namespace {

using test::errorOf;
using testing::HasSubstr;

TEST(Place, WritesTheRoundedNumberOrZeroWithAReport) {
  const Routine routine("knjizi");
  createCustomers("KUPCI", {"a"});
  Table& table = use("KUPCI", {.exclusive = true});
  memvar::declarePrivate("al");
  EXPECT_EQ(PLACE(NIL, " saldo ", -99999.985), true);
  EXPECT_EQ(table.get("SALDO"), -99999.99);
  EXPECT_EQ(memvar::get("al"), "KUPCI");

  const std::string report =
      "DBF fajl:\t\t KUPCI\rOpis polja:\t Saldo kupca\rNumeričko polje\t [SALDO]\r"
      "ima kapacitet\t ( 7 cela, 2 decimala )\rNije uspeo upis broja: 999999.999\r"
      "Upisana je NULA.\r \rExe modul:\t " +
      programFileName() + "\rProcedura:\t knjizi\rLinija:\t\t ";
  const std::string line = std::to_string(__LINE__ + 4);
  const test::User user([&](test::Desktop& desktop) {
    test::answerBox(desktop, {"Saldo kupca", report + line});
  });
  EXPECT_EQ(PLACE("Saldo kupca", "saldo", 999999.999), false);
  EXPECT_EQ(table.get("SALDO"), 0);
}

TEST(Place, NamesAFieldThatIsMissingOrNotNumeric) {
  EXPECT_THAT(errorOf([] { PLACE(NIL, "saldo"); }), HasSubstr("no numeric field \"SALDO\""));
  createCustomers("KUPCI", {"a"});
  use("KUPCI", {.exclusive = true});
  for (const char* name : {"SAL", "NAZIV"}) {
    EXPECT_THAT(errorOf([&] { PLACE(NIL, name, 1); }), HasSubstr(name));
  }
}

TEST(SafeDivision, GivesZeroForADivisorOfZero) {
  EXPECT_EQ(NULA(10, 4), 2.5);
  EXPECT_EQ(NULA(10, 0), 0);
  EXPECT_EQ(NULA(10), 0);
}

}  // namespace
}  // namespace kreto::tables
