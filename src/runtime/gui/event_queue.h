#pragma once

// What the window parts themselves need of the event queue.

#include <exception>

#include "runtime/gui/event.h"

namespace kreto::gui {

void dropEventsOf(const XbpWindow& part);

/// Keeps an exception that must not cross a window procedure, for this thread's event loop to
/// throw.
void throwFromEventLoop(std::exception_ptr exception);

}  // namespace kreto::gui
