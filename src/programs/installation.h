#pragma once

// Starting something that outlives the calling program, which ends through `QUIT_QUIT`. A function
// returns only after it has told the user why nothing was started.

#include <string>
#include <string_view>

#include "common/value.h"

namespace kreto::programs {

/// Whether the update programs and archives may have this name.
bool isInstallable(std::string_view fileName);

/// Whether an install of the archive `fileName` began and did not finish. The program folder then
/// holds `fileName` with ".INSTALACIJA" added, until an install of it is whole.
bool isInstallUnfinished(std::string_view fileName);

/// Runs the update program `fileName` of the program folder, by way of START.CMD, once the calling
/// program has ended. `path` is not used.
void RUNSHELL_ADMIN1(const Value& path, Opt<std::string> fileName);

/// Unpacks the archive `fileName` of the program folder, by way of DOPUNA_UNZIP.CMD and the
/// folder's 7za.exe, once the calling program has ended: into the program folder, where its files
/// take the places of the program's own, and into the sub-folder DOPUNA, which keeps a copy. Either
/// every file of the archive is in place or the program folder stays as it was. `path` is not used.
void RUNSHELL_ADMIN2(const Value& path, Opt<std::string> fileName);

/// Starts `program` in the program folder, which stays the current one. When Windows refuses, the
/// user is told to run `displayName` as administrator and the result is true.
bool RUNSHELL_ADMIN3(Opt<std::string> displayName, Opt<std::string> program);

}  // namespace kreto::programs
