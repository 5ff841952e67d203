#pragma once

#include <string>

#include "common/value.h"

namespace kreto::settings {

/// Asks for one line of at most `length` (25) characters, starting with `proposal` and masked when
/// `hidden` (false). Gives the text without blanks around it, or "" after the cancel button. Esc in
/// the field confirms, as Enter does.
std::string C_ZADAJ(Opt<std::string> title = {}, Opt<std::string> proposal = {},
                    Opt<int> length = {}, Opt<bool> hidden = {});

}  // namespace kreto::settings
