#pragma once

#include <string>

#include "common/value.h"

namespace kreto::environment {

/// Removes `folder` with all that it holds, and stops silently at the first thing that cannot go. A
/// link is removed without what it leads to. A blank name and the root of a drive or share remove
/// nothing.
void REMOVE_FOLDER(Opt<std::string> folder);

}  // namespace kreto::environment
