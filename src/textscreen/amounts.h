#pragma once

#include <string>

#include "common/value.h"

namespace kreto::textscreen {

/// Puts `value` (default 0), rounded to the field's decimals, into a numeric field of the current
/// record. When it does not fit, the field gets 0, a report titled `description` (default
/// "NEDOZVOLJEN VELIKI BROJ") is shown and the result is false. No such field is a run-time error.
bool PLACE(Opt<std::string> description = {}, Opt<std::string> fieldName = {},
           Opt<Number> value = {});

/// The quotient, or 0 when the divisor is 0. Both default to 0.
Number NULA(Opt<Number> dividend = {}, Opt<Number> divisor = {});

}  // namespace kreto::textscreen
