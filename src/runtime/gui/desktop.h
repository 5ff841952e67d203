#pragma once

#include "runtime/gui/window.h"

namespace kreto::gui {

/// The main screen, the parent of all windows with a frame. It cannot be moved, hidden or
/// destroyed.
Part appDesktop();

/// The program's main window, the usual owner of dialogs. The desktop stands in until the program
/// has named one, and after that one is destroyed.
Part appWindow();
/// Gives the one that it replaces.
Part setAppWindow(const Part& window);

/// The position that puts a window of this size in the middle of the desktop.
inline Point centeredOnDesktop(Size size) { return centered(size, appDesktop()->currentSize()); }

/// From now on Windows does not cover the windows of a thread that is busy for long with a frozen
/// picture of them, which would hide what is drawn meanwhile.
void keepBusyWindowsDrawable();

}  // namespace kreto::gui
