#pragma once

#include <string>

#include "common/value.h"

namespace kreto::messages {

/// The active routines with their source lines, one to a line, from `PRG_LINE` itself outwards for
/// `depth` levels (10; at most 999). The text is also shown in a system box when `show` is the
/// number 1 or omitted; any other value of any type only gives it.
std::string PRG_LINE(Opt<int> depth = {}, const Value& show = NIL);

}  // namespace kreto::messages
