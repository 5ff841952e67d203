#pragma once

#include <string_view>

#include "common/value.h"

namespace kreto {

/// An operator of expressions. Operands that do not suit it are a run-time error.
struct BinaryOperator {
  /// From the loosest binding to the tightest.
  enum class Rank { Comparison, Sum, Product };

  /// Null when there is no such operator.
  static const BinaryOperator* find(std::string_view sign);

  std::string_view sign;
  Rank rank;
  Value (*apply)(const Value& a, const Value& b);
};

}  // namespace kreto
