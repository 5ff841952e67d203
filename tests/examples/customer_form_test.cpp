#include <gmock/gmock.h>

#include "common/text.h"
#include "kreto/tables.h"
#include "support/desktop.h"
#include "support/files.h"
#include "support/host.h"
#include "support/wait.h"

namespace kreto::test {
namespace {

using enum Key;

class CustomerForm : public testing::Test {
 protected:
  Window start() {
    host_.emplace(exampleProgram("C_NORIKS.EXE"),
                  HostOptions{.path = "C_NORIKS.EXE", .arguments = {"kupac"}});
    return desktop_.waitFor("Kupac");
  }

  /// Each text is followed by Enter.
  static void fill(const Window& form, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
      form.type(text);
      form.press(Enter);
    }
  }

  int exitCode() { return host_->wait(); }

 private:
  Desktop desktop_;
  std::optional<Host> host_;
};

TEST_F(CustomerForm, StoresANewCustomerAndChangesItUnderALock) {
  Window form = start();
  fill(form, {"42", "Đorđević i sinovi d.o.o.", "Železnička 12", "čačak", "1012"});
  form.child("PIB ima devet cifara.");
  screenshot("customer_form_refusal");
  fill(form, {"101234567", "1.3.2024", "250000,5", "y"});
  screenshot("customer_form");
  form.press(Enter);
  ASSERT_EQ(exitCode(), 0);

  tables::Table& customers = tables::use("KUPCI");
  EXPECT_EQ(trim(customers.get("NAZIV").asText()), "Đorđević i sinovi d.o.o.");
  EXPECT_EQ(trim(customers.get("MESTO").asText()), "ČAČAK");
  EXPECT_EQ(customers.get("PIB"), "101234567");
  EXPECT_EQ(customers.get("DATUM"), Date(2024, 3, 1));
  EXPECT_EQ(customers.get("LIMIT"), 250000.5);
  EXPECT_EQ(customers.get("PDV"), true);

  ASSERT_TRUE(customers.lockRecord());
  form = start();
  fill(form, {"42", "", "", "šabac"});
  form.push("Sačuvaj");
  form.child("Drugi korisnik upravo menja ove podatke. Pokušajte ponovo.");
  customers.unlock();
  form.push("Sačuvaj");
  ASSERT_EQ(exitCode(), 0);
  customers.goTop();
  EXPECT_EQ(customers.recordCount(), 1u);
  EXPECT_EQ(trim(customers.get("MESTO").asText()), "ŠABAC");
  EXPECT_EQ(customers.get("LIMIT"), 250000.5);
}

TEST_F(CustomerForm, StoresNothingThatIsIncompleteOrGivenUp) {
  const Window form = start();
  fill(form, {"7"});
  form.push("Sačuvaj");
  form.child("Upišite naziv kupca.");
  form.press(Esc);
  ASSERT_EQ(exitCode(), 0);
  EXPECT_EQ(tables::use("KUPCI").recordCount(), 0u);
}

}  // namespace
}  // namespace kreto::test
