#pragma once

// Keeps a program from running twice on one desktop. Only visible, titled top-level windows count,
// the caller's own among them, so a program asks before it shows any.

#include <string>

#include "common/value.h"

namespace kreto::environment {

/// Whether there is a window of the program with this file name or, when `program` is omitted, one
/// with this `title`; letter case, outer blanks and the program's folder do not count. The window
/// is brought to the front unless `toFront` is false. With `exactTitle` false, a part of the title
/// will do.
bool ISAPPRUNNING(Opt<std::string> program = {}, Opt<std::string> title = {},
                  Opt<bool> toFront = {}, Opt<bool> exactTitle = {});

/// Ends the program when a copy of it shows a window, which is brought to the front.
void XRUN_STOP();
/// Another name of `XRUN_STOP`.
void RUN_STOP();
/// Ends the program when there is a window with this title, which is brought to the front.
void WRUN_STOP(Opt<std::string> title);

}  // namespace kreto::environment
