/*
 * Drives the customer form through its windows and then reads the customer table directly to see
 * what was stored. The fixture starts the program before each test, and the record counts are
 * measured against the customers of the demo firm.
 */
#include <gmock/gmock.h>

#include "common/text.h"
#include "kreto/tables.h"
#include "tests/examples/sample_package.h"

namespace kreto::test {
namespace {

using enum Key;

using CustomerForm = SamplePackage;

TEST_F(CustomerForm, StoresANewCustomerAndChangesItUnderALock) {
  Window form = choose("Unos kupca", "Kupac");
  // The last text is refused for having four digits instead of nine. The form stays at that field,
  // so the next fill goes on from there and does not begin again with the code.
  fill(form, {"42", "Đorđević i sinovi d.o.o.", "Železnička 12", "čačak", "1012"});
  form.child("PIB ima devet cifara.");
  screenshot("customer_form_refusal");
  fill(form, {"101234567", "1.3.2024", "250000,5", "y"});
  form.press(Enter);
  main_.child("Upisan: Đorđević i sinovi d.o.o.");

  tables::Table& customers = tables::use(kCustomers);
  customers.goBottom();
  EXPECT_EQ(trim(customers.get("NAZIV").asText()), "Đorđević i sinovi d.o.o.");
  EXPECT_EQ(trim(customers.get("MESTO").asText()), "ČAČAK");
  EXPECT_EQ(customers.get("PIB"), "101234567");
  EXPECT_EQ(customers.get("DATUM"), Date(2024, 3, 1));
  EXPECT_EQ(customers.get("LIMIT"), 250000.5);
  EXPECT_EQ(customers.get("PDV"), true);

  // The test itself holds the record, so saving is refused and the form stays open. Once the lock
  // is released, the same button works without typing anything again.
  ASSERT_TRUE(customers.lockRecord());
  form = choose("Unos kupca", "Kupac");
  // An empty text sends just Enter, which passes over the name and the address to reach the town.
  fill(form, {"42", "", "", "šabac"});
  form.push("Sačuvaj");
  form.child("Drugi korisnik upravo menja ove podatke. Pokušajte ponovo.");
  customers.unlock();
  form.push("Sačuvaj");
  form.waitUntilClosed();
  customers.goBottom();
  // Entering code 42 again changes its record: the count stays at 13, not 14.
  EXPECT_EQ(customers.recordCount(), kDemoCustomerCount + 1);
  EXPECT_EQ(trim(customers.get("MESTO").asText()), "ŠABAC");
  EXPECT_EQ(customers.get("LIMIT"), 250000.5);
}

TEST_F(CustomerForm, StoresNothingThatIsIncompleteOrGivenUp) {
  const Window form = choose("Unos kupca", "Kupac");
  fill(form, {"77"});
  form.push("Sačuvaj");
  form.child("Upišite naziv kupca.");
  form.press(Esc);
  form.waitUntilClosed();
  EXPECT_EQ(tables::use(kCustomers).recordCount(), kDemoCustomerCount);
}

}  // namespace
}  // namespace kreto::test
