#pragma once

#include <string>

#include "common/value.h"
#include "runtime/system/clock.h"

namespace kreto::programs {

/// "06.11.1994" for "Sun, 06 Nov 1994 08:49:37 GMT"; ".00." for a text with fewer than four blanks.
std::string HTTP_DATUM(Opt<std::string> httpDate = {});

/// Date and time as they stand, without regard to time zones. The date is empty when the text holds
/// none.
Moment momentOfHttpDate(const std::string& httpDate);

}  // namespace kreto::programs
