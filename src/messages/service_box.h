#pragma once

#include <string>
#include <vector>

#include "common/value.h"
#include "runtime/gui/color.h"

namespace kreto::messages {

/// Tells, by default in white on red beside a first-aid case, that an operation needs the other
/// users to stop working. `icon` is an icon, or the number of one of the library. Gives the number
/// of the pushed button, by default 1 for "Prekini (Exit)" and 2 for "Nastavi (OK)", or 0 for Esc.
int SERVICEBOX(Opt<std::string> text = {}, Opt<std::vector<Value>> buttons = {},
               const Value& icon = {}, Opt<std::string> title = {}, Opt<gui::Color> textColor = {},
               Opt<gui::Color> background = {});

}  // namespace kreto::messages
