#pragma once

#include <string>

#include "common/value.h"

namespace kreto::environment {

/// Silently sweeps reports and work files out of `folder` (default: the current one; none when
/// blank) and its user's and computer's sub-folders, and out of the program folder, its TXT, the
/// shared TMP and the user's TMP.
void TMP_ISPRAZNI(Opt<std::string> folder = {});

/// For a user whose name is "TAVO" or a part of it, removes a plain file that stands in the way of
/// the user's folder, in the program folder and in the current one.
void TAVO();

}  // namespace kreto::environment
