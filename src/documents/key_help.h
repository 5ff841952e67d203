#pragma once

#include "runtime/gui/window.h"

namespace kreto::documents {

/// Lists the keys of the built-in viewer in a system box.
void showKeyHelp(const gui::XbpWindow& owner);

}  // namespace kreto::documents
