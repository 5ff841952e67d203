#pragma once

// Where to put a window of `size` within a reference area. Positions and sizes are arrays of two
// numbers, from the lower-left corner; results are cut toward zero.

#include "runtime/gui/geometry.h"

namespace kreto::settings {

/// In the middle of a reference that starts at {0, 0}.
gui::Point CENTERPOS(gui::Size size, gui::Size reference);
/// The same as `CENTERPOS`.
gui::Point CENTER_POS(gui::Size size, gui::Size reference);

/// In the top-right corner of the reference at `origin`, 15 pixels from its edge and 55 from its
/// top.
gui::Point GOREDESNOPOS(gui::Size size, gui::Size reference, gui::Point origin);
/// In the bottom-right corner of the reference at `origin`.
gui::Point DOLEDESNOPOS(gui::Size size, gui::Size reference, gui::Point origin);
/// In the top-left corner of the reference at `origin`.
gui::Point GORELEVOPOS(gui::Size size, gui::Size reference, gui::Point origin);
/// In the bottom-left corner of the reference at `origin`; the sizes play no part.
gui::Point DOLELEVOPOS(Opt<gui::Size> size, Opt<gui::Size> reference, gui::Point origin);

}  // namespace kreto::settings
