/*
 * Empties the event queue, sorts out what to keep and posts that again in its old order.
 */
#include "documents/event_filter.h"

#include <algorithm>
#include <vector>

#include "runtime/gui/event.h"
#include "runtime/gui/window.h"

namespace kreto::documents {

using namespace gui;

void C_CLEAREVENTS(const Value& code, const Value& part, const Value& keys,
                   const Value& keptCodes) {
  const auto isKept = [&](const AppEvent& event) {
    // Each condition counts only when its argument has the fitting type, so without arguments
    // nothing is kept.
    return (code.isNumber() && code != Value(event.code)) ||
           (part.isObject() && part != Value(event.target)) ||
           (keptCodes.isArray() && std::ranges::count(keptCodes.asArray(), Value(event.code)) > 0);
  };

  std::vector<AppEvent> kept;
  for (AppEvent event; (event = appEvent(Hundredths(0))).code != Event::None;) {
    if (keys.isArray() && event.code == Event::Keyboard) keys.asArray().add(event.first);
    if (isKept(event)) kept.push_back(event);
  }
  // Posting waits until the queue is empty; inside the loop above, kept events would be fetched
  // again without end.
  for (const AppEvent& event : kept) postAppEvent(event);
}

}  // namespace kreto::documents
