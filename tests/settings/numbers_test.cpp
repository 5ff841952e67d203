/*
 * Checks the rounding of percentages, the display of quantities and the number pictures kept in
 * the settings file. Results are mostly compared as text, because the number of decimals shown
 * matters as much as the value.
 */
#include <gmock/gmock.h>
#include <kreto/kreto.h>

#include "tests/settings/settings_files.h"

namespace kreto::test {
namespace {

using testing::HasSubstr;

// The limit is applied after rounding: 999.99 stays, but 999.996 becomes 1000.00 and so gives 0.
// Negative results are not limited. 1.005 must round to 1.01, which binary floating point would
// miss.
TEST(Percentages, AreRoundedAndZeroAboveTheLimit) {
  const std::pair<Value, const char*> cases[] = {
      {PROCENAT_A_KROZ_B(1, 3), "33.33"},
      {PROCENAT_A_KROZ_B(2, 3, 0), "67"},
      {PROCENAT_A_KROZ_B(5), "0"},
      {PROCENAT_A_KROZ_B(99999, 10000), "999.99"},
      {PROCENAT_A_KROZ_B(999.996, 100), "0"},
      {PROCENAT_A_KROZ_B(-50, 1), "-5000.00"},
      {PROCENAT_A_KROZ_B(1.005, 100), "1.01"},
      {PROCENAT_ZBIRM_KROZ_BROJM(250, 4), "62.50"},
      {PROCENAT_ZBIRM_KROZ_BROJM(5000, 2), "0"},
      {PROCENAT_ZBIRM_KROZ_BROJM(), "0"},
  };
  for (const auto& [result, text] : cases) EXPECT_EQ(toText(result), text);
}

// Decimals beyond the third are cut, not rounded: 12.3456 gives 12.345. The decimals written in
// the source count too, as 12.500 and 12.50 are shown differently.
TEST(Quantities, KeepTheirSignificantDecimals) {
  const struct {
    const char* quantity;
    const char* number;
    const char* shown;
  } cases[] = {
      {"12.500", "12.5", "12.5"},
      {"1234.000", "1234", "1,234"},
      {"12.050", "12.05", "12.05"},
      {"12.3456", "12.345", "12.345"},
      {"0.0004", "0", "0"},
      {"-3.100", "-3.1", "-3.1"},
      {"12.50", "12.50", "12.500"},
      {"12.00", "12", "12"},
      {"7", "7", "7"},
      {"1234567.890", "1234567.89", "1,234,567.89"},
  };
  for (const auto& [quantity, number, shown] : cases) {
    EXPECT_EQ(toText(KOLICINA__DECIMALI(Number::parse(quantity))), number);
    EXPECT_EQ(KOLICINA__DECIMALI_STRING(Number::parse(quantity)), padLeft(shown, 15));
  }
}

TEST(NumberPictures, AreStoredOnceAndStandInForBlankOnes) {
  const Array defaults{"99,999,999.99", "99", "999,999,999.999", "999,999,999,999.99"};
  EXPECT_EQ(PICTURE__DECIMALI(), defaults);
  EXPECT_THAT(readFile(kSettingsFile), HasSubstr("[PICTURE]\r\ncene_vrednosti=99,999,999.99\r\n"));

  // A blank picture is replaced by its default in the result only; the file stays as edited,
  // without the missing keys.
  const std::string edited = "[PICTURE]\r\nstope_procenti=  \r\n";
  writeFile(kSettingsFile, edited);
  EXPECT_EQ(PICTURE__DECIMALI(), defaults);
  EXPECT_EQ(readFile(kSettingsFile), edited);
}

// The section must be found despite its small letters, or the defaults would replace the 99.9.
TEST(NumberPictures, AStoredOneSurvivesASectionInSmallLetters) {
  writeFile(kSettingsFile, "[picture]\r\nstope_procenti=99.9\r\n");
  EXPECT_EQ(PICTURE__DECIMALI().asArray()[1], "99.9");
  EXPECT_THAT(readFile(kSettingsFile), HasSubstr("stope_procenti=99.9\r\n"));
}

}  // namespace
}  // namespace kreto::test
