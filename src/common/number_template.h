#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/value.h"

namespace kreto {

/// A number as it is written.
struct NumberDigits {
  /// Rounded to `decimals`, without leading zeros.
  static NumberDigits of(Number number, size_t decimals);

  Number number() const;

  bool negative = false;
  /// Empty for a number below one.
  std::string whole;
  std::string fraction;
};

/// Where a template such as "9,999.99" puts the digits of a number, for output and for editing.
class NumberTemplate {
 public:
  /// With `european`, the decimal point is shown as "," and the thousands separator as ".".
  NumberTemplate(std::string_view pattern, bool european);

  const std::string& pattern() const { return pattern_; }
  /// The indexes of the digit positions before and after the point, from the left.
  const std::vector<size_t>& wholePlaces() const { return wholePlaces_; }
  const std::vector<size_t>& fractionPlaces() const { return fractionPlaces_; }
  /// The index of the decimal point; without one, the index after the last digit position.
  size_t point() const { return point_; }
  char decimalMark() const { return european_ ? ',' : '.'; }

  /// Right-aligned at the point, the minus before the first digit; nothing when it does not fit.
  Opt<std::string> layOut(const NumberDigits& digits) const;
  /// What stands for a number that does not fit.
  std::string stars() const;

 private:
  std::string pattern_;
  bool european_;
  size_t point_ = 0;
  std::vector<size_t> wholePlaces_;
  std::vector<size_t> fractionPlaces_;
};

}  // namespace kreto
