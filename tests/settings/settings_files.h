/*
 * Holds the paths and expected texts that the settings tests share; inline makes each one object
 * across the files that include it.
 */
#pragma once

#include <string>

#include "support/files.h"

namespace kreto::test {

inline const std::string kSettingsFile = kProgramFolder + "\\LEDRANOV.INI";
inline const std::string kMirrorFile = kProgramFolder + "\\LEDRANOV.CFG";
inline const std::string kUnsavedTitle = "Stop :: upis u fajl nije uspeo";
inline const std::string kFactoryMirror =
    "SERVERF|GKDA|VIDIPORT|DIALOG|LPTNE|PDF995|LANDA|PASDA|WIN|LIST|E|";

}  // namespace kreto::test
