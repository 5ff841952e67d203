/*
 * Makes EAN-13 and EAN-8 numbers by padding the data with zeros to 12 or 7 places and appending
 * the check digit. A mixed identifier is first turned into digits, part by part, and then takes
 * the same path.
 */
#include "environment/barcodes.h"

#include <algorithm>

#include "common/text.h"

namespace kreto::environment {
namespace {

constexpr size_t kEan13DataLength = 12;
constexpr size_t kEan8DataLength = 7;
constexpr char kInPlaceOfTooLong[] = "9";

/// The weights are 3 and 1 in turn, beginning at the right. What is no digit counts as 0.
char checkDigit(std::string_view data) {
  int sum = 0;
  for (size_t i = 0; i < data.size(); ++i) {
    const int weight = (data.size() - i) % 2 == 1 ? 3 : 1;
    if (isDigit(data[i])) sum += weight * (data[i] - '0');
  }
  // For 123456789012 the sum is 92, so the digit is 8. The outer remainder turns 10 into 0 when
  // the sum is a multiple of ten.
  return static_cast<char>('0' + (10 - sum % 10) % 10);
}

std::string barcode(std::string_view number, size_t dataLength) {
  const std::string digits = trim(number);
  // A number that is too long is replaced, not cut: 12345678 for EAN-8 becomes 0000009 and, with
  // its check digit, 00000093.
  const std::string data =
      padLeft(digits.size() > dataLength ? kInPlaceOfTooLong : digits, dataLength, '0');
  return data + checkDigit(data);
}

std::string characterCode(std::string_view character) {
  return std::to_string(character.empty() ? 0 : static_cast<unsigned char>(character.front()));
}

/// The number that `text` begins with, in at least `places` digits.
std::string leadingNumber(std::string_view text, size_t places) {
  std::string digits(text.begin(), std::ranges::find_if_not(text, isDigit));
  // Leading zeros go first, so "0012A7" gives 12, and 0012 in four places. Without digits at the
  // start the result is all zeros; a number longer than `places` is kept whole.
  digits.erase(0, digits.find_first_not_of('0'));
  return padLeft(digits, std::max(places, digits.size()), '0');
}

}  // namespace

std::string BARCOD13_KONTROLNIBROJ(std::string_view number) {
  return barcode(number, kEan13DataLength);
}

std::string BARCOD8_KONTROLNIBROJ(std::string_view number) {
  return barcode(number, kEan8DataLength);
}

std::string MAKE_EAN13_FROM_BRJ0(std::string_view identifier) {
  // Each call consumes the front of the identifier, so the calls must follow its layout. A short
  // identifier yields shorter or empty parts.
  const auto take = [&](size_t length) {
    const std::string_view part = identifier.substr(0, length);
    identifier.remove_prefix(part.size());
    return part;
  };
  std::string digits = characterCode(take(1));
  digits += leadingNumber(take(2), 2);
  digits += characterCode(take(1));
  digits += leadingNumber(trim(take(10)), 4);
  // "A12B0000000345" gives 65, 12, 66 and 0345, padded to 006512660345; the sum 80 makes the check
  // digit 0.
  return BARCOD13_KONTROLNIBROJ(leadingNumber(digits, kEan13DataLength));
}

}  // namespace kreto::environment
