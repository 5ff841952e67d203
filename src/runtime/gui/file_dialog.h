#pragma once

#include <string>
#include <string_view>

#include "common/value.h"

namespace kreto::gui {

/// Shows the system's dialog for opening a file, starting in `folder`, and gives the path of the
/// file that the user picked. The current folder stays as it was.
Opt<std::string> chooseFileToOpen(std::string_view folder);

}  // namespace kreto::gui
