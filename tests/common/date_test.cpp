/*
 * Checks how dates are shown, read and counted under the current format, where an empty Date
 * stands for each text or result that is no valid day.
 */
#include "common/date.h"

#include <gtest/gtest.h>

namespace kreto {
namespace {

TEST(Date, FollowsTheFormatAndTheCentury) {
  const Date date(2024, 2, 29);
  setDateFormat("dd.mm.yy");
  EXPECT_EQ(date.text(), "29.02.24");
  setCentury(true);
  EXPECT_EQ(date.text(), "29.02.2024");
  // An empty date keeps its separators and its full width of ten.
  EXPECT_EQ(Date().text(), "  .  .    ");
  EXPECT_EQ(date.digits(), "20240229");
}

TEST(Date, ReadsOnlyDaysThatExist) {
  usePackageDateFormat();
  // Two-digit years turn at 50: 49 is read as 2049 and 50 as 1950. 1900 was no leap year, so its
  // 29 February is refused.
  const std::pair<const char*, Date> cases[] = {
      {"25.04.2010", {2010, 4, 25}},
      {" 1. 2.49  ", {2049, 2, 1}},
      {"1/2/50", {1950, 2, 1}},
      {"31.02.2024", {}},
      {"29.02.1900", {}},
      {"01.01.", {}},
      {"99999999999.1.2000", {}},
  };
  for (const auto& [text, date] : cases) EXPECT_EQ(Date::parse(text), date) << text;
  EXPECT_EQ(Date::parse("20240229", "yyyymmdd"), Date(2024, 2, 29));
  EXPECT_EQ(Date::fromDigits("2024 229"), Date());
}

TEST(Date, CountsDaysWithinTheCalendar) {
  // 31 days of January and 29 of February make up the 60.
  EXPECT_EQ(Date(2023, 12, 31) + 60, Date(2024, 2, 29));
  EXPECT_EQ(Date(2025, 1, 1) - Date(2024, 1, 1), 366);
  EXPECT_EQ(Date(9999, 12, 31) + 1, Date());
  EXPECT_LT(Date(), Date(1, 1, 1));
}

}  // namespace
}  // namespace kreto
