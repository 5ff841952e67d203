#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace kreto {

/// A number with the count of decimals that it is shown with. Sums, differences and products of
/// decimal amounts are decimal amounts again: 0.1 + 0.2 equals 0.3.
class Number {
 public:
  static constexpr int kMaxDecimals = 15;
  /// What a quotient carries at least.
  static constexpr int kDefaultDecimals = 2;

  constexpr Number() = default;
  template <std::integral T>
  constexpr Number(T whole) : value_(static_cast<double>(whole)) {}
  /// Carries the decimals needed to write `value`: 12.5 carries one.
  Number(double value);
  /// `value` is not rounded; only its text is.
  Number(double value, int decimals);

  /// The leading number of a text, with the decimals written there; 0 when there is none.
  static Number parse(std::string_view text);

  double value() const { return value_; }
  int decimals() const { return decimals_; }

  /// The whole part, cut toward zero and held within the range of the type.
  int toInt() const;
  std::int64_t toInt64() const;

  /// Without blanks, with exactly the decimals carried: "12.50".
  std::string text() const;
  /// Rounded and right-aligned in `width` characters; all stars when it does not fit.
  std::string text(int width, int decimals) const;
  /// The same with zeros in front: "-012".
  std::string zeroPadded(int width, int decimals = 0) const;

  friend bool operator==(Number a, Number b) { return a.value_ == b.value_; }
  friend std::partial_ordering operator<=>(Number a, Number b) { return a.value_ <=> b.value_; }

 private:
  double value_ = 0;
  int decimals_ = 0;
};

Number operator-(Number a);
Number operator+(Number a, Number b);
Number operator-(Number a, Number b);
Number operator*(Number a, Number b);
/// Dividing by zero is a run-time error.
Number operator/(Number a, Number b);
Number operator%(Number a, Number b);
inline Number& operator+=(Number& a, Number b) { return a = a + b; }

/// Decimal rounding, halves away from zero: 1.005 and 2.675 round up. Negative `decimals` round to
/// tens, hundreds and so on.
Number round(Number number, int decimals);
/// The whole part, cut toward zero.
Number truncate(Number number);

}  // namespace kreto
