#pragma once

#include <utility>
#include <vector>

#include "common/value.h"

namespace kreto {

/// The text, number and date functions that every expression may call, with their names.
std::vector<std::pair<const char*, Block>> plainFunctions();

}  // namespace kreto
