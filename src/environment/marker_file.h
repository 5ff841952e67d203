#pragma once

// The file "___" in the program folder, whose meaning is the host's own. Each function tells
// whether the marker exists afterwards.

namespace kreto::environment {

/// Removes the marker file "___"; true means that it is still there.
bool TRICRTE0();
/// Writes the date and time into the marker file "___"; false means that there is none.
bool TRICRTE1();
/// Whether the program folder holds the marker file "___".
bool TRICRTE2();

}  // namespace kreto::environment
