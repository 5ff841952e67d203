/*
 * Reduces text to plain letters, digits and blanks, one character at a time.
 */
#include "environment/plain_text.h"

#include <utility>

namespace kreto::environment {
namespace {

constexpr std::pair<std::string_view, std::string_view> kPlainSpellings[] = {
    {"Š", "S"}, {"Đ", "DJ"}, {"Č", "C"}, {"Ć", "C"}, {"Ž", "Z"},
    {"š", "s"}, {"đ", "dj"}, {"č", "c"}, {"ć", "c"}, {"ž", "z"},
};

std::string plainSpelling(char c) {
  for (const auto& [letter, spelling] : kPlainSpellings) {
    // Compares a single `char`, so each accented letter must take one byte in the program's
    // character set.
    if (letter.front() == c) return std::string(spelling);
  }
  return {isPlainLetterOrDigit(c) ? c : ' '};
}

}  // namespace

std::string UKLONI_SVE_OSIM_SLOVA_BROJEVA(std::string_view text) {
  std::string plain;
  for (const char c : trim(text)) plain += plainSpelling(c);
  // One pass only: "A - B" first gets three blanks and keeps two.
  return replaceAll(plain, "  ", " ");
}

}  // namespace kreto::environment
