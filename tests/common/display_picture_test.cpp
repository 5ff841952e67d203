/*
 * Runs values of each kind through transform and compares the exact text, blanks included.
 */
#include "common/display_picture.h"

#include <gtest/gtest.h>

namespace kreto {
namespace {

TEST(DisplayPicture, ShowsEveryType) {
  usePackageDateFormat();
  // A number too wide for its picture turns digits into stars and keeps the separators. -0.5 under
  // 9.99 gives up its leading zero to make room for the sign, and -0.001 rounds to zero without
  // one. With @R the slash is inserted between characters; without it the slash replaces the
  // character at that place.
  const struct {
    Value value;
    const char* picture;
    const char* shown;
  } cases[] = {
      {1234567.895, "99,999,999.99", " 1,234,567.90"},
      {0.5, "9,999.99", "    0.50"},
      {-123, "9,999", " -123"},
      {-0.5, "9.99", "-.50"},
      {-0.001, "99.99", " 0.00"},
      {12345, "9,999.9", "*,***.*"},
      {1234.5, "@E 9,999.99", "1.234,50"},
      {12, "@B 99999", "12   "},
      {0, "@Z 99.99", "     "},
      {12.5, "", "        12.5"},
      {"čačak", "@!", "ČAČAK"},
      {"čačak", "!XX", "Čač"},
      {"011123", "@R 999/999", "011/123"},
      {"011 123", "999/999", "011/123"},
      {"abcdef", "@XS3", "abc"},
      {Date(2024, 3, 1), "", "01.03.2024"},
      {Date(), "@Z", "          "},
      {true, "", "T"},
      {false, "Y", "N"},
      {NIL, "999", ""},
  };
  for (const auto& [value, picture, shown] : cases) {
    EXPECT_EQ(transform(value, picture), shown) << value << " with " << picture;
  }
}

}  // namespace
}  // namespace kreto
