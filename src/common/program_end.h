#pragma once

#include <functional>

namespace kreto {

/// Has `step` run once when the program ends, by `endProgram` or by the return of its main routine;
/// the last one added runs first. In the second case Windows has already stopped all other threads,
/// so a step must not wait for them or for a lock that they may hold.
void atProgramEnd(std::function<void()> step);

/// The orderly end of the program. The stack is not unwound.
[[noreturn]] void endProgram(int exitCode = 0);

}  // namespace kreto
