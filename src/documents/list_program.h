#pragma once

// The outside viewer LIST.EXE.

#include <string>

namespace kreto::documents {

/// Copies the viewer from the program folder into the current folder. False when there is none, or
/// the copy failed.
bool LIST_EXE();

/// Asks, and on Yes deletes the viewer's own settings, LIST.INI in the program folder.
void LIST_INI();

/// LIST.EXE in the program folder, whether or not it is there.
std::string listProgramPath();

}  // namespace kreto::documents
