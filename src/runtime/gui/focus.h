#pragma once

#include "runtime/gui/window.h"

namespace kreto::gui {

/// The part that has the input focus, or had it last while another program is in front. Null when
/// there is none. From any thread.
Part appFocus();

/// Moves the focus and gives the part that had it. The two parts learn of it through queued events:
/// first `KillInputFocus`, then `SetInputFocus`. Null, the desktop and a part that is not created
/// change nothing. Called on another thread than the part's, it only asks that thread to do it.
Part setAppFocus(const Part& part);

/// Whether the part is visible and enabled.
bool canTakeFocus(const XbpWindow& part);

/// Moves the focus on from a part as Tab, Shift+Tab or an arrow key does. False for any other key,
/// and when there is nowhere to go.
bool moveFocus(const Part& from, Key key);

}  // namespace kreto::gui
