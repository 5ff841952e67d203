/*
 * Checks letter case, conversion between narrow, wide and UTF-8 text, trimming, replacing and
 * splitting, with Serbian letters among the samples.
 */
#include "common/text.h"

#include <gmock/gmock.h>

namespace kreto {
namespace {

TEST(Text, KnowsTheSerbianLetters) {
  EXPECT_EQ(upper("đšćčž abc 1"), "ĐŠĆČŽ ABC 1");
  EXPECT_EQ(lower("ĐŠĆČŽ ABC 1"), "đšćčž abc 1");
  EXPECT_EQ(toWide("Đurđević"), L"Đurđević");
  EXPECT_EQ(toUtf8("Č€"), "\xC4\x8C\xE2\x82\xAC");
  // The Cyrillic letter U+0436 has no place in the narrow text and becomes a question mark.
  EXPECT_EQ(fromWide(L"Ž\x436"), "Ž?");
}

TEST(Text, EveryByteComesBackFromItsWideCharacter) {
  for (int byte = 0; byte < 256; ++byte) {
    EXPECT_EQ(fromWide(toWide(static_cast<char>(byte))), static_cast<char>(byte));
  }
}

TEST(Text, TrimmingTakesSpacesWhileBlanknessTakesLineEndsToo) {
  EXPECT_EQ(trim("  \ta b\r\n "), "\ta b\r\n");
  EXPECT_EQ(trim("   "), "");
  EXPECT_TRUE(isBlank(" \t\r\n"));
}

TEST(Text, ReplacingAndSplittingMakeOnePass) {
  // The first two of the three blanks become one, and the result is not searched again, so two
  // remain.
  EXPECT_EQ(replaceAll("a   b", "  ", " "), "a  b");
  EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
  EXPECT_THAT(split(";a;;", ";"), testing::ElementsAre("", "a", "", ""));
}

}  // namespace
}  // namespace kreto
