#pragma once

#include <string_view>

#include "runtime/console/cell_grid.h"

namespace kreto::console {

/// Shows a text in a region of the screen, in the current colour, until the user presses Esc. A
/// line longer than `lineLength` continues on the next one. The arrows, Page Up and Page Down
/// scroll; Home and End go to the sides, and with Ctrl to the first and the last line.
void viewMemo(std::string_view text, const Region& region, size_t lineLength);

}  // namespace kreto::console
