#pragma once

// The application's one event queue. What the user does to a window part waits here until an event
// loop takes it and hands it to the part, so no handler runs from inside the call that caused it.
// An event is taken only by the thread that created its target. A handler may run a loop of its
// own.

#include <memory>

#include "common/value.h"
#include "runtime/system/clock.h"

namespace kreto::gui {

class XbpWindow;

enum class Event : int {
  None = 0,
  /// The first parameter is the `Key`.
  Keyboard = 0x100004,

  // The first parameter of a mouse event is the `Point` within the part.
  LbDown = 0x100010,
  LbUp,
  /// The left button went down and up on the part.
  LbClick,
  RbDown,
  RbUp,

  /// A button was pushed.
  Activate = 0x100021,
  /// The tab of a page was clicked.
  TabActivate,
  /// A radio button was selected; the first parameter is true.
  Selected,
  /// An item of a combo box was chosen.
  ItemSelected,

  SetInputFocus = 0x100030,
  KillInputFocus,
  /// A window with a frame became the active one.
  SetDisplayFocus,
  KillDisplayFocus,
  /// Never queued: its handler runs when Windows asks for the picture.
  Paint,
  /// A request; the window stays until somebody hides or destroys it.
  Close = 0x100038,

  /// The first of the codes that are left to host programs.
  User = 0x8000000,
};

struct AppEvent {
  Event code = Event::None;
  Value first;
  Value second;
  /// An event without one can be read from the queue, but no part gets it.
  std::shared_ptr<XbpWindow> target;

  /// Has the target handle it.
  void dispatch() const;
};

/// From any thread. The events of a part are dropped when it is destroyed.
void postAppEvent(AppEvent event);

/// Takes the next event, waiting at most `limit` (for ever without one); `Event::None` when none
/// came. An exception that left a paint handler is thrown from here.
AppEvent appEvent(Opt<Hundredths> limit = {});
/// The next event without taking it and without waiting.
AppEvent nextAppEvent();
/// The event that was taken last.
AppEvent lastAppEvent();

/// Takes and dispatches events until none is waiting.
void dispatchWaitingEvents();

}  // namespace kreto::gui
