#pragma once

#include <string>
#include <string_view>

namespace kreto::environment {

/// The EAN-13 code of a number given as text: twelve digits, with zeros in front, and the check
/// digit. A longer number gives the code of 9.
std::string BARCOD13_KONTROLNIBROJ(std::string_view number);

/// The same for EAN-8: seven digits and the check digit.
std::string BARCOD8_KONTROLNIBROJ(std::string_view number);

/// The EAN-13 code of an identifier such as "K01R1234", whose two letters stand as their character
/// codes. A closing number above 9999 takes the places that it needs.
std::string MAKE_EAN13_FROM_BRJ0(std::string_view identifier);

}  // namespace kreto::environment
