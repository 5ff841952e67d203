#pragma once

// Starting something that outlives the calling program, which ends through `QUIT_QUIT`. A function
// returns only after it has told the user why nothing was started.

#include <string>

#include "common/value.h"

namespace kreto::programs {

/// Runs the update program `fileName` of the program folder, by way of START.CMD, once the calling
/// program has ended. `path` is not used.
void RUNSHELL_ADMIN1(const Value& path, Opt<std::string> fileName);

/// Unpacks the archive `fileName` of the program folder into its sub-folder DOPUNA, by way of
/// DOPUNA_UNZIP.CMD and the folder's 7za.exe, once the calling program has ended. Only when the
/// whole archive is unpacked do its files take the places of the program's own; otherwise the
/// program folder stays as it was and DOPUNA goes. `path` is not used.
void RUNSHELL_ADMIN2(const Value& path, Opt<std::string> fileName);

/// Starts `program` in the program folder, which stays the current one. When Windows refuses, the
/// user is told to run `displayName` as administrator and the result is true.
bool RUNSHELL_ADMIN3(Opt<std::string> displayName, Opt<std::string> program);

}  // namespace kreto::programs
