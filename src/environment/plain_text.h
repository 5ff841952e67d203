#pragma once

#include <string>
#include <string_view>

#include "common/text.h"

namespace kreto::environment {

/// The trimmed text in plain letters and digits: Š, Đ, Č, Ć and Ž become S, DJ, C, C and Z, and all
/// other characters blanks. Each pair of blanks then becomes one.
std::string UKLONI_SVE_OSIM_SLOVA_BROJEVA(std::string_view text);

/// A to Z, a to z or 0 to 9.
constexpr bool isPlainLetterOrDigit(char c) {
  return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace kreto::environment
