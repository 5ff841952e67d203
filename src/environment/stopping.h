#pragma once

#include "common/value.h"

namespace kreto::environment {

/// Ends the program. When the variable `oSession` holds an object, it is sent `disconnect` first.
[[noreturn]] void QUIT_QUIT();

/// A developer's stop: shows `value` with the names and lines of the three innermost callers, and
/// lets the program go on when the box is closed.
void PREKID(const Value& value = {});

}  // namespace kreto::environment
