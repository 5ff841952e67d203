#pragma once

#include "common/value.h"

namespace kreto::settings {

/// `a` (0) as a percentage of `b` (0), rounded to `decimals` (2); 0 when `b` is 0 or the result is
/// above 999.99.
Number PROCENAT_A_KROZ_B(Opt<Number> a, Opt<Number> b, Opt<int> decimals);

/// The mean of `count` (0) rates whose sum is `sum` (0), rounded to `decimals` (2); 0 when `count`
/// is 0 or the result is above 999.99.
Number PROCENAT_ZBIRM_KROZ_BROJM(Opt<Number> sum, Opt<Number> count, Opt<int> decimals);

}  // namespace kreto::settings
