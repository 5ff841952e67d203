#include "common/number_template.h"

#include <algorithm>

#include "common/text.h"

namespace kreto {
namespace {

bool isDigitPlace(char c) { return c == '9' || c == '#'; }

}  // namespace

NumberDigits NumberDigits::of(Number number, size_t decimals) {
  const int kept = static_cast<int>(std::min<size_t>(decimals, Number::kMaxDecimals));
  const Number rounded(round(number, kept).value(), kept);
  const std::vector<std::string> parts = split(rounded.text(), ".");
  const size_t first = std::min(parts[0].find_first_not_of("-0"), parts[0].size());
  return {.negative = rounded < 0,
          .whole = parts[0].substr(first),
          .fraction = padRight(parts.size() > 1 ? parts[1] : "", decimals, '0')};
}

Number NumberDigits::number() const {
  const Number amount = Number::parse("0" + whole + (fraction.empty() ? "" : "." + fraction));
  return negative && amount != 0 ? -amount : amount;
}

NumberTemplate::NumberTemplate(std::string_view pattern, bool european)
    : pattern_(pattern), european_(european) {
  Opt<size_t> point;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (isDigitPlace(pattern[i])) {
      (point ? fractionPlaces_ : wholePlaces_).push_back(i);
    } else if (pattern[i] == '.' && !point && i + 1 < pattern.size() &&
               isDigitPlace(pattern[i + 1])) {
      point = i;
    }
  }
  point_ = point.value_or(wholePlaces_.empty() ? 0 : wholePlaces_.back() + 1);
}

Opt<std::string> NumberTemplate::layOut(const NumberDigits& digits) const {
  std::string text = pattern_;
  for (size_t i = 0; i < fractionPlaces_.size(); ++i) {
    text[fractionPlaces_[i]] = i < digits.fraction.size() ? digits.fraction[i] : '0';
  }
  if (!fractionPlaces_.empty()) text[point_] = decimalMark();

  // The zero of "0.50" gives way when the template has no place for it.
  const bool showsZero = digits.whole.empty() && wholePlaces_.size() > (digits.negative ? 1u : 0u);
  std::string unplaced = (digits.negative ? "-" : "") + (showsZero ? "0" : digits.whole);
  const size_t first = wholePlaces_.empty() ? point_ : wholePlaces_.front();
  for (size_t i = point_; i-- > first;) {
    const bool isSeparator = text[i] == ',';
    if (!isSeparator && !isDigitPlace(text[i])) continue;
    if (unplaced.empty()) {
      text[i] = ' ';
    } else if (isSeparator && unplaced != "-") {
      text[i] = european_ ? '.' : ',';
    } else {
      text[i] = unplaced.back();
      unplaced.pop_back();
    }
  }
  if (!unplaced.empty()) return std::nullopt;
  return text;
}

std::string NumberTemplate::stars() const {
  std::string text = *layOut({.whole = std::string(wholePlaces_.size(), '*')});
  for (const size_t place : fractionPlaces_) text[place] = '*';
  return text;
}

}  // namespace kreto
