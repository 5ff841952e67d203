/*
 * Checks that Number behaves like decimal arithmetic although it can be made from a double. The
 * tests cover rounding, reading from text, sums of amounts, the cut to an int and output of a
 * fixed width. Several compare the text and not just the value, because a number also carries how
 * many decimals it shows.
 */
#include "common/number.h"

#include <gmock/gmock.h>

#include <cmath>

#include "support/values.h"

namespace kreto {
namespace {

TEST(Number, RoundsDecimallyWithHalvesAwayFromZero) {
  // As doubles, 1.005 and 0.285 * 100 lie just below the half, yet they must round up as their
  // decimal reading does. 1.00499999 is really below it and goes down. Negative decimals round
  // whole places: 1250 with -2 gives 1300.
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {1.005, 2, "1.01"},
      {2.675, 2, "2.68"},
      {-2.675, 2, "-2.68"},
      {0.285 * 100, 0, "29"},
      {1.00499999, 2, "1.00"},
      {999.996, 2, "1000.00"},
      {-0.004, 2, "0.00"},
      {12.5, 3, "12.500"},
      {1250, -2, "1300"},
      {99999999999.995, 2, "100000000000.00"},
      {12345678901234.56, 2, "12345678901234.56"},
      {1e20, 1, "100000000000000000000.0"},
  };
  for (const auto& [value, decimals, text] : cases) {
    EXPECT_EQ(round(Number(value), decimals).text(), text);
  }
}

TEST(Number, IsReadFromTheStartOfATextWithItsDecimals) {
  // Reading stops at the first character that does not fit, so 1e5 gives 1 and a blank after the
  // sign gives 0. Zeros at the end count as decimals, and -0.00 loses its sign.
  const std::pair<const char*, const char*> cases[] = {
      {"  12.50", "12.50"},
      {"-3.100x", "-3.100"},
      {"+7x", "7"},
      {".5", "0.5"},
      {"1.2.3", "1.2"},
      {"abc", "0"},
      {"", "0"},
      {"- 1", "0"},
      {"1e5", "1"},
      {"-0.00", "0.00"},
      {"0000000000000000012.25", "12.25"},
      {"999999999999999", "999999999999999"},
      {"-9999999999999.99", "-9999999999999.99"},
  };
  for (const auto& [text, read] : cases) EXPECT_EQ(Number::parse(text).text(), read) << text;
}

TEST(Number, ArithmeticOnAmountsLosesNothing) {
  Number sum;
  // Adding 0.10 a thousand times in plain doubles would miss 100 by a small error.
  for (int i = 0; i < 1000; ++i) sum += Number::parse("0.10");
  EXPECT_EQ(sum, 100);
  EXPECT_EQ(sum.text(), "100.00");
  EXPECT_EQ(Number(1000000.1) - 1000000, Number(0.1));
  EXPECT_EQ(Number::parse("-0.10") + Number::parse("-0.20"), Number::parse("-0.30"));
  EXPECT_EQ(Number::parse("99999999999999.9") + Number::parse("0.1"), 100000000000000);
  EXPECT_EQ(Number(1.1) * 3, Number(3.3));
  EXPECT_EQ(Number(0.3) % Number(0.1), 0);
  // The remainder takes the sign of the left operand.
  EXPECT_EQ(Number(-0.7) % Number(0.2), Number(-0.1));
  EXPECT_EQ((Number(1) / 3 * 300).text(), "100.00");
  EXPECT_THAT(test::errorOf([] { Number(1) / 0; }), testing::HasSubstr("division by zero"));
}

TEST(Number, IsCutTowardZeroWithinTheRangeOfAnInt) {
  // Values outside the range stop at its nearest end, and NaN becomes 0.
  const std::pair<double, int> cases[] = {
      {-3.9, -3},        {2147483647.9, 2147483647}, {3e9, 2147483647}, {-1e300, -2147483647 - 1},
      {std::nan(""), 0},
  };
  for (const auto& [value, whole] : cases) EXPECT_EQ(Number(value).toInt(), whole) << value;
}

TEST(Number, ShowsStarsRatherThanACutNumber) {
  EXPECT_EQ(Number(-99.99).text(6, 2), "-99.99");
  // Rounding comes first: 999.999 becomes 1000.00, which needs seven places and has six.
  EXPECT_EQ(Number(999.999).text(6, 2), "******");
  // The sign counts towards the width of five.
  EXPECT_EQ(Number(-12).zeroPadded(5), "-0012");
}

}  // namespace
}  // namespace kreto
