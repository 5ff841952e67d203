#include "common/number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "common/error.h"
#include "common/text.h"

namespace kreto {
namespace {

constexpr auto kPowersOfTen = [] {
  std::array<double, Number::kMaxDecimals + 1> powers{1};
  for (size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

// Every whole number of this many digits is exact as a double.
constexpr int kExactDigits = 15;

int clampDecimals(int decimals) { return std::clamp(decimals, 0, Number::kMaxDecimals); }

// The whole number nearest to `value`, which lies within a million billion: adding 1.5 * 2^52
// leaves no bits for a fraction, and taking it off again is exact. It spares the 32-bit build the
// slow conversions of 64-bit integers.
double nearestWhole(double value) {
  constexpr double kShift = 6755399441055744.0;
  return value + kShift - kShift;
}

// `value` as a count of units of its last decimal, if that is exactly what it is. Such counts are
// whole and small enough that a double holds their sums and remainders exactly.
std::optional<double> exactUnits(double value, int decimals) {
  const double scaled = value * kPowersOfTen[decimals];
  const double limit = kPowersOfTen[kExactDigits];
  if (!(scaled > -limit && scaled < limit)) return {};
  const double units = nearestWhole(scaled);
  if (units / kPowersOfTen[decimals] != value) return {};
  return units;
}

Number fromUnits(double units, int decimals) { return {units / kPowersOfTen[decimals], decimals}; }

// The rounded count of units, where the last bits of a double are far too small to matter. What
// falls short of a half by no more than those bits is a half.
std::optional<std::int64_t> roundedUnits(double magnitude, int decimals) {
  constexpr double kLimit = 1e12;
  constexpr double kLastBits = 1e-15;
  const double scaled = magnitude * kPowersOfTen[decimals];
  if (!(scaled < kLimit)) return {};
  return static_cast<std::int64_t>(scaled + scaled * kLastBits + 0.5);
}

// The same count as digits, for any size: rounds the shortest text that gives the double back.
std::string roundedDigits(double magnitude, int decimals) {
  if (const auto units = roundedUnits(magnitude, decimals)) return std::to_string(*units);

  std::array<char, std::numeric_limits<double>::max_exponent10 + 32> buffer;
  const auto written =
      std::to_chars(buffer.begin(), buffer.end(), magnitude, std::chars_format::fixed);
  std::string digits(buffer.begin(), written.ptr);
  const size_t point = std::min(digits.find('.'), digits.size());
  digits.erase(point, 1);
  digits.resize(point + decimals + 1, '0');
  bool carry = digits.back() >= '5';
  digits.pop_back();
  for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
    carry = *digit == '9';
    *digit = carry ? '0' : static_cast<char>(*digit + 1);
  }
  return carry ? "1" + digits : digits;
}

std::string fixedText(double value, int decimals) {
  if (!std::isfinite(value)) return "*";
  std::string text = roundedDigits(std::fabs(value), decimals);
  const bool negative = value < 0 && text != "0";
  if (decimals > 0) {
    if (std::ssize(text) <= decimals) text = padLeft(text, decimals + 1, '0');
    text.insert(text.size() - decimals, 1, '.');
  }
  return negative ? "-" + text : text;
}

void requireDivisor(Number divisor) {
  if (divisor == 0) fail("division by zero");
}

}  // namespace

Number::Number(double value) : value_(value), decimals_(kDefaultDecimals) {
  constexpr int kMostWrittenDecimals = 10;
  for (int decimals = 0; decimals <= kMostWrittenDecimals; ++decimals) {
    if (exactUnits(value, decimals)) {
      decimals_ = decimals;
      break;
    }
  }
}

Number::Number(double value, int decimals) : value_(value), decimals_(clampDecimals(decimals)) {}

Number Number::parse(std::string_view text) {
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at != end && *at == ' ') ++at;
  const bool negative = at != end && *at == '-';
  if (negative || (at != end && *at == '+')) ++at;

  const char* const first = at;
  const char* point = nullptr;
  // The digits as a whole number, which is used only while a double holds it exactly. The first
  // nine are added up in an int, which is quickest at both word sizes.
  constexpr int kIntDigits = 9;
  std::uint32_t leading = 0;
  double trailing = 0;
  int digits = 0;
  for (; at != end; ++at) {
    if (isDigit(*at)) {
      const int digit = *at - '0';
      if (digits++ < kIntDigits) {
        leading = leading * 10 + digit;
      } else {
        trailing = trailing * 10 + digit;
      }
    } else if (*at == '.' && !point) {
      point = at;
    } else {
      break;
    }
  }

  const auto decimals = static_cast<int>(point ? at - point - 1 : 0);
  double magnitude = 0;
  if (at - first <= kExactDigits) {
    const double units =
        digits <= kIntDigits ? leading : leading * kPowersOfTen[digits - kIntDigits] + trailing;
    magnitude = units / kPowersOfTen[decimals];
  } else {
    std::from_chars(first, at, magnitude, std::chars_format::fixed);
  }
  return {negative ? 0 - magnitude : magnitude, decimals};
}

std::int64_t Number::toInt64() const {
  constexpr double kLimit = 9e18;
  return std::isnan(value_) ? 0 : static_cast<std::int64_t>(std::clamp(value_, -kLimit, kLimit));
}

// Cut in a double, which the 32-bit build does quickly only within the range of an int.
int Number::toInt() const {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value_)) return 0;
  return static_cast<int>(std::clamp(value_, double{Limits::min()}, double{Limits::max()}));
}

std::string Number::text() const { return fixedText(value_, decimals_); }

std::string Number::text(int width, int decimals) const {
  const size_t size = std::max(width, 0);
  std::string text = fixedText(value_, clampDecimals(decimals));
  if (decimals > kMaxDecimals && decimals < width) text.append(decimals - kMaxDecimals, '0');
  const bool fits = std::isfinite(value_) && text.size() <= size && decimals < width;
  return fits ? padLeft(text, size) : std::string(size, '*');
}

std::string Number::zeroPadded(int width, int decimals) const {
  std::string padded = text(width, decimals);
  const bool negative = contains(padded, "-");
  std::ranges::replace_if(
      padded, [](char c) { return c == ' ' || c == '-'; }, '0');
  if (negative) padded.front() = '-';
  return padded;
}

Number operator-(Number a) { return {0 - a.value(), a.decimals()}; }

Number operator+(Number a, Number b) {
  const int decimals = std::max(a.decimals(), b.decimals());
  const auto x = exactUnits(a.value(), decimals);
  const auto y = exactUnits(b.value(), decimals);
  if (x && y) return fromUnits(*x + *y, decimals);
  return {a.value() + b.value(), decimals};
}

Number operator-(Number a, Number b) { return a + -b; }

Number operator*(Number a, Number b) {
  const int decimals = a.decimals() + b.decimals();
  const auto x = exactUnits(a.value(), a.decimals());
  const auto y = exactUnits(b.value(), b.decimals());
  if (x && y && decimals <= Number::kMaxDecimals) {
    return fromUnits(*x * *y, decimals);
  }
  return {a.value() * b.value(), decimals};
}

Number operator/(Number a, Number b) {
  requireDivisor(b);
  return {a.value() / b.value(), std::max(a.decimals(), Number::kDefaultDecimals)};
}

Number operator%(Number a, Number b) {
  requireDivisor(b);
  const int decimals = std::max(a.decimals(), b.decimals());
  const auto x = exactUnits(a.value(), decimals);
  const auto y = exactUnits(b.value(), decimals);
  if (x && y) return fromUnits(std::fmod(*x, *y), decimals);
  return {std::fmod(a.value(), b.value()), decimals};
}

Number round(Number number, int decimals) {
  const double value = number.value();
  if (!std::isfinite(value)) return number;
  if (decimals < 0) {
    const double step = kPowersOfTen[-std::max(decimals, -Number::kMaxDecimals)];
    return {round(Number(value / step, 0), 0).value() * step, 0};
  }
  decimals = clampDecimals(decimals);
  if (const auto units = roundedUnits(std::fabs(value), decimals)) {
    return fromUnits(static_cast<double>(value < 0 ? -*units : *units), decimals);
  }
  return Number::parse(fixedText(value, decimals));
}

Number truncate(Number number) { return {std::trunc(number.value()), 0}; }

}  // namespace kreto
