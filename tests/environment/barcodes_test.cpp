#include <gtest/gtest.h>
#include <kreto/kreto.h>

namespace kreto::test {
namespace {

void expectResults(const Export& function,
                   std::initializer_list<std::pair<const char*, const char*>> cases) {
  for (const auto& [text, result] : cases) EXPECT_EQ(function(text), result) << text;
}

TEST(Barcodes, Ean13) {
  expectResults(BARCOD13_KONTROLNIBROJ, {{"590123412345", "5901234123457"},
                                         {"400638133393", "4006381333931"},
                                         {" 12345 ", "0000000123457"},
                                         {"", "0000000000000"},
                                         {"5901234123457", "0000000000093"},
                                         {"1Č", "00000000001Č9"}});
}

TEST(Barcodes, Ean8) {
  expectResults(BARCOD8_KONTROLNIBROJ, {{"9638507", "96385074"},
                                        {"5512345", "55123457"},
                                        {"123", "00001236"},
                                        {"96385074", "00000093"}});
}

TEST(Barcodes, FromAnIdentifier) {
  expectResults(MAKE_EAN13_FROM_BRJ0, {{"K01R1234", "0075018212349"},
                                       {"K01R  0000012", "0075018200124"},
                                       {"d1xš7-1", "1000115400077"},
                                       {"K01R12345", "0750182123454"},
                                       {"K", "0007500000004"},
                                       {"", "0000000000000"}});
}

TEST(PlainText, KeepsOnlyLettersAndDigits) {
  expectResults(UKLONI_SVE_OSIM_SLOVA_BROJEVA, {{" Šišmiš-Đorđe  Čačak ", "Sismis DJordje Cacak"},
                                                {"ĆćŽž 12,5", "CcZz 12 5"},
                                                {"A---B", "A  B"},
                                                {"-A-", " A "},
                                                {"AÜB", "A B"},
                                                {"   ", ""}});
}

}  // namespace
}  // namespace kreto::test
