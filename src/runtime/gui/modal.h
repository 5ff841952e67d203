#pragma once

#include <functional>

#include "runtime/gui/frame.h"

namespace kreto::gui {

struct ModalRun {
  /// Gets the focus at the start; when null, the focus is left to the window.
  Part focus;
  /// Asked before each event.
  std::function<bool()> until;
  /// An event for which this answers true ends the run without being dispatched.
  std::function<bool(const AppEvent&)> endsWith;
  /// When false, the program's other windows keep taking input.
  bool blocksOthers = true;
  /// Gets the focus at the end; when null, the part that had it before the run.
  Part focusAfter;
};

/// Shows the window and dispatches all events of the program until the run is over or the window is
/// destroyed. On every way out the other windows take input again and the focus goes back; the
/// window itself is left to the caller.
void runModal(Frame& window, const ModalRun& run);

}  // namespace kreto::gui
