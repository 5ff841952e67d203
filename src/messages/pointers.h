#pragma once

// The mouse pointer of a window; an omitted window is the application window.

#include "runtime/gui/window.h"

namespace kreto::messages {

/// Gives the window and all parts below it the wait pointer.
void SHOWCURSORON(const gui::Part& window);
/// Gives the window and all parts below it the arrow.
void SHOWCURSOROFF(const gui::Part& window);

/// Gives the window and all parts below it the wait pointer; of a dialog, those in its drawing
/// area.
void SHOWBUSY(const gui::Part& window);
/// Gives the same parts as `SHOWBUSY` their normal pointers back.
void SHOWDONE(const gui::Part& window);

/// Gives the window pointer `resource` (114) of USER32.DLL and makes it hold the mouse.
void CURSORNEW(const gui::Part& window, Opt<int> resource);
/// The same with a pointer of the library: 60 is a hand, 61 an hourglass. Any other, as the default
/// 114, shows the system's hand.
void CURSORKRETO(const gui::Part& window, Opt<int> resource);
/// Gives the window the arrow and lets the mouse go.
void CURSORARROW(const gui::Part& window);

}  // namespace kreto::messages
