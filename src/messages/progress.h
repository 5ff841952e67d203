#pragma once

// A dialog whose row of squares grows with a counter. Its state is in the public variables
// `progres_dialog`, `progres_focus`, `progres_track`, `progres_squares`, `progres_color`,
// `progres_current`, `progres_minimum` and `progres_maximum`, which a host may read and change
// between two steps. Without an open dialog, a step does nothing.

#include <string_view>

#include "common/arguments.h"
#include "runtime/gui/pres_space.h"

namespace kreto::messages {

/// Opens the progress dialog, after closing one that is open. The count of arguments tells their
/// meaning: (maximum), (maximum, title), (title, -, -) or (title, -, -, maximum). The defaults are
/// "Operacija u toku..." and 100.
void PROGRES1(Arguments arguments);

/// `PROGRES1` for the library's own use.
void openProgress(std::string_view title, Number maximum);

/// One step forward; a `title` that is not blank becomes the dialog's. Gives true.
bool PROGRES2(const Value& title = NIL);

/// Adds `step` (1, also for what is no number) to the counter and draws the bar.
void INCREMENT(const Value& step = NIL);

/// Draws the bar for the current variables in `size` on any surface, and leaves the colour of the
/// squares in element 1 of `attributes`.
void DISPLAYHORIZ(gui::XbpPresSpace& surface, gui::Size size, Opt<Array> attributes);

/// Closes the dialog, gives the focus back, releases the variables and drops the clicks and keys
/// made meanwhile.
void PROGRES3();

}  // namespace kreto::messages
