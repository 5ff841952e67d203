#include "settings/percentages.h"

namespace kreto::settings {
namespace {

constexpr double kLargestRate = 999.99;

Number rate(Number dividend, Number divisor, Opt<int> decimals) {
  if (divisor == 0) return 0;
  const Number rounded = round(dividend / divisor, decimals.value_or(2));
  return rounded > kLargestRate ? 0 : rounded;
}

}  // namespace

Number PROCENAT_A_KROZ_B(Opt<Number> a, Opt<Number> b, Opt<int> decimals) {
  return rate(a.value_or(0) * 100, b.value_or(0), decimals);
}

Number PROCENAT_ZBIRM_KROZ_BROJM(Opt<Number> sum, Opt<Number> count, Opt<int> decimals) {
  return rate(sum.value_or(0), count.value_or(0), decimals);
}

}  // namespace kreto::settings
