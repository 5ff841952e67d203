#pragma once

#include <string_view>

#include "runtime/console/cell_grid.h"

namespace kreto::console {

/// Whether the text screen shows colours. Asking opens no console.
bool isColorScreen();

/// What a colour string such as "W+/B,N/W" selects. A pair is the letter's colour, "/" and the
/// background's, each made of N, B, G, R and W in any letter case, with "+" for bright; a side that
/// is left out is black. Windows cannot blink, so "*" changes nothing.
struct Colors {
  /// An empty string gives white on black.
  static Colors parse(std::string_view colors);

  /// The first pair.
  Attribute text;
  /// The second pair, or the first one inverted.
  Attribute field;
  /// An input field that is not being edited: the fifth pair, or `field`.
  Attribute idleField;
};

}  // namespace kreto::console
