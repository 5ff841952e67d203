#include <gmock/gmock.h>
#include <kreto/kreto.h>

#include "support/boxes.h"
#include "support/files.h"
#include "support/user.h"
#include "tests/runtime/tables/customers.h"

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
  EXPECT_EQ(C_NTX("KUPCI.DBF", "KUPCI.NTX"), false);
  EXPECT_EQ(C_NTX("NEMA.DBF", "KUPCI.NTX", "NAZIV"), false);
  {
    const test::HeldFile held("KUPCI.DBF");
    const test::User user([](test::Desktop& desktop) {
      test::answerBox(desktop, {"Stop mreža", "kupci.dbf", test::BoxIcon::Error});
    });
    EXPECT_EQ(C_NTX("kupci.dbf", "KUPCI.NTX", "NAZIV"), false);
  }
  EXPECT_FALSE(test::exists("KUPCI.NTX"));

  EXPECT_EQ(C_NTX("KUPCI.DBF", "KUPCI.NTX", "SALDO * -1"), true);
  expectNothingLeftOpen();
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
  EXPECT_THAT(seen, HasSubstr("{2, 3}{3, 3}{4, 3}"));
  EXPECT_THAT(seen, testing::Not(HasSubstr("5")));
  EXPECT_EQ(memvar::get("vrati"), "a       ");
  expectNothingLeftOpen();
  registerFunction("KLJUC", block([](const std::string& name) { return name; }));
  EXPECT_EQ(namesInOrder(), "a b c");
}

TEST_F(Indexing, AFailureKeepsTheEarlierIndexAndIsToldAfterTheCleanUp) {
  ASSERT_EQ(C_NTX("KUPCI.DBF", "KUPCI.NTX", "NAZIV"), true);
  const std::vector<std::string> files = test::namesIn(test::kProgramFolder);
  const ErrorHandlerScope handler([](const Error& error) {
    expectNothingLeftOpen();
    breakOut(error);
  });

  for (const bool progress : {false, true}) {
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

}  // namespace
}  // namespace kreto::tables
