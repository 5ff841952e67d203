#pragma once

#include <string>

#include "common/value.h"

namespace kreto::settings {

/// Lets the user choose the archive drive, `CFG_ZIPDRAJV`, and saves the configuration on every way
/// out.
void CFG_ZIPDRAJV_CHECKBOX();

/// Lists the drives with their free space, starting at `drive` ("C"), and gives the first character
/// of the choice. An entry that was selected counts even after Esc. `owner` plays no part.
std::string GLAVNICFG_ZIPDRAJV(const Value& owner, Opt<std::string> drive);

}  // namespace kreto::settings
