#pragma once

#include <string>

#include "common/value.h"

namespace kreto::messages {

/// The active routines with their source lines, one to a line, from `PRG_LINE` itself outwards for
/// `depth` levels (10; at most 999). The text is also shown in a system box when `show` is 1 or
/// omitted.
std::string PRG_LINE(Opt<int> depth = {}, Opt<Number> show = {});

}  // namespace kreto::messages
