#include <gtest/gtest.h>
#include <kreto/kreto.h>

#include "tests/runtime/tables/customers.h"

namespace kreto::tables {
namespace {

TEST(FieldExists, OnlyUnderItsExactName) {
  EXPECT_EQ(POSTOJI_POLJE("NAZIV"), false);
  createCustomers("KUPCI");
  use("KUPCI");
  EXPECT_EQ(POSTOJI_POLJE(" NAZIV "), true);
  for (const char* name : {"NAZ", "naziv", ""}) EXPECT_EQ(POSTOJI_POLJE(name), false) << name;
}

}  // namespace
}  // namespace kreto::tables
