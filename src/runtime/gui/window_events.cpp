// How a part handles the events that an event loop hands to it.

#include "runtime/gui/focus.h"
#include "runtime/gui/window.h"

namespace kreto::gui {
namespace {

constexpr std::pair<Event, void (XbpWindow::*)(Point)> kMouseMethods[] = {
    {Event::LbDown, &XbpWindow::lbDown},
    {Event::LbUp, &XbpWindow::lbUp},
    {Event::RbDown, &XbpWindow::rbDown},
    {Event::RbUp, &XbpWindow::rbUp},
};

}  // namespace

Opt<Block> XbpWindow::handler(Event event) const {
  const auto found = handlers_.find(event);
  return found == handlers_.end() ? Opt<Block>() : found->second;
}

void XbpWindow::setHandler(Event event, Opt<Block> handler) {
  if (handler) {
    handlers_.insert_or_assign(event, std::move(*handler));
  } else {
    handlers_.erase(event);
  }
}

void XbpWindow::post(Event event, Value first, Value second) {
  postAppEvent({event, std::move(first), std::move(second), self()});
}

void XbpWindow::handleEvent(Event event, const Value& first, const Value& second) {
  // A handler may destroy the part.
  const Part keep = self();
  if (event == Event::Keyboard) return handleKey(convert<Key>(first, "the key"));
  if (event == Event::SetInputFocus) setInputFocus();
  if (event == Event::KillInputFocus) killInputFocus();
  for (const auto& [mouseEvent, method] : kMouseMethods) {
    if (event == mouseEvent) (this->*method)(convert<Point>(first, "the mouse position"));
  }
  evaluateHandler(event, first, second);
}

void XbpWindow::handleKey(Key key) {
  const bool hasHandler = handler(Event::Keyboard).has_value();
  const bool used = keyboard(key);
  if (evaluateHandler(Event::Keyboard, key, {}).isTrue() || used || !isCreated()) return;
  if (hasInputFocus() && moveFocus(self(), key)) return;
  if (key == (Key::Alt | Key::F4)) return topLevel()->post(Event::Close);
  if (!hasHandler && topLevel().get() != this) parent()->handleEvent(Event::Keyboard, key);
}

Value XbpWindow::evaluateHandler(Event event, const Value& first, const Value& second) {
  const Opt<Block> code = handler(event);
  return code ? (*code)(first, second, self()) : Value();
}

}  // namespace kreto::gui
