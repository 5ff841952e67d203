// How the controller moves the focus: by keys, and when the window or a tab page is entered or
// left.

#include <algorithm>

#include "dataentry/get_controller.h"
#include "runtime/gui/bound_keys.h"
#include "runtime/gui/focus.h"

namespace kreto::dataentry {
namespace {

using gui::Event;
using gui::Part;

struct MovingKey {
  Key key;
  ExitState state;
  Part (XbpGetController::*move)();
  /// Whether it also leaves a control that has parts of its own.
  bool leavesAnyControl = false;
};

constexpr MovingKey kMovingKeys[] = {
    {Key::Tab, ExitState::Down, &XbpGetController::down, true},
    {Key::Shift | Key::Tab, ExitState::Up, &XbpGetController::up, true},
    {Key::Enter, ExitState::Down, &XbpGetController::down},
    {Key::Down, ExitState::Down, &XbpGetController::down},
    {Key::Up, ExitState::Up, &XbpGetController::up},
    {Key::Ctrl | Key::Home, ExitState::First, &XbpGetController::first},
    {Key::Ctrl | Key::End, ExitState::Last, &XbpGetController::last},
};

bool isPushButton(const Part& part) { return part && part->isDerivedFrom("XbpPushButton"); }

}  // namespace

bool XbpGetController::keyboard(Key key, const Value&, const Part& sender) {
  exitState_ = ExitState::None;
  setHome = true;
  refusers_.clear();

  Opt<Block> action = gui::boundBlock(key);
  if (!action && key == (Key::Alt | Key::F4)) {
    if (window_) window_->post(Event::Close);
    return true;
  }
  if (!action) action = actionFor(key, sender);
  if (!action) return false;
  followSender(sender);
  (*action)(key, NIL, current_);
  return true;
}

Opt<Block> XbpGetController::actionFor(Key key, const Part& sender) {
  const auto moving = std::ranges::find(kMovingKeys, key, &MovingKey::key);
  const bool moves = moving != std::end(kMovingKeys);
  const bool hasParts = current_ && !current_->childList().empty();
  if (hasParts && !(moves && moving->leavesAnyControl)) return {};

  // Enter must not push a button that the user has since left with the mouse.
  if (key == Key::Enter && isPushButton(current_)) followSender(sender);
  if (key == Key::Enter && isPushButton(current_)) {
    current_->post(Event::Activate);
    setHome = false;
    return {};
  }
  if (!moves) {
    setHome = false;
    return slots_.hostHandler(current_, Event::Keyboard);
  }
  exitState_ = moving->state;
  return block([this, move = moving->move] { (this->*move)(); });
}

/// Only edit controls tell the controller that they were clicked. Of others it learns by their
/// keys.
void XbpGetController::followSender(const Part& sender) {
  const int position = positionOf(sender);
  if (position == 0 || position == position_) return;
  last_ = current_;
  makeCurrent(sender);
}

int XbpGetController::positionOf(const Part& part) const {
  const auto found = std::ranges::find(tabOrder_, part);
  return found == tabOrder_.end() ? 0 : static_cast<int>(found - tabOrder_.begin()) + 1;
}

void XbpGetController::makeCurrent(const Part& control) {
  current_ = control;
  position_ = positionOf(control);
}

Part XbpGetController::getActive(const Part& editControl) {
  if (std::ranges::count(editControls_, editControl) > 0) position_ = positionOf(editControl);
  return current_ ? current_ : last_ ? last_ : gui::appFocus();
}

Part XbpGetController::first() { return startMove(1, kForward); }
Part XbpGetController::last() { return startMove(std::ssize(tabOrder_), kBackward); }
Part XbpGetController::up() { return startMove(position_ - 1, kBackward); }
Part XbpGetController::down() { return startMove(position_ + 1, kForward); }

Part XbpGetController::startMove(int position, int step) {
  refusers_.clear();
  const Part control = seek(position, step);
  gui::setAppFocus(control);
  return control;
}

Part XbpGetController::seek(int position, int step) {
  const int count = static_cast<int>(tabOrder_.size());
  for (int tried = 0; tried < count; ++tried, position += step) {
    if (position < 1 || position > count) position = step == kForward ? 1 : count;
    const Part& control = tabOrder_[position - 1];
    if (!gui::canTakeFocus(*control) || hasRefused(control)) continue;
    position_ = position;
    return current_ = control;
  }
  return nullptr;
}

/// An event may be handled after another window has become active. Taking the focus away from that
/// one would set two forms fighting over it.
void XbpGetController::focusWithinWindow(const Part& part) const {
  const Part holder = gui::appFocus();
  if (part && (!holder || holder->topLevel() == part->topLevel())) gui::setAppFocus(part);
}

void XbpGetController::setInputFocus() {
  doPostValidate = true;
  if (last_) {
    current_ = last_;
  } else {
    if (!current_) seek(position_, kForward);
    runHostHandler(Event::SetInputFocus);
  }
  focusWithinWindow(current_);
}

void XbpGetController::setDisplayFocus() {
  runHostHandler(Event::SetDisplayFocus);
  setInputFocus();
}

void XbpGetController::killDisplayFocus() {
  const Part holder = gui::appFocus();
  const int position = positionOf(holder);
  if (position != 0 && position != position_) makeCurrent(holder);
  doPostValidate = false;
  last_ = std::exchange(current_, nullptr);
  exitState_ = ExitState::Interrupted;
  runHostHandler(Event::KillDisplayFocus);
}

void XbpGetController::tabActivate(const Value& first, const Value& second, const Part& page) {
  if (exitState_ != ExitState::Interrupted) {
    if (const auto handler = slots_.hostHandler(page, Event::TabActivate)) {
      (*handler)(first, second, page);
    }
    return;
  }
  for (Part above = current_ ? current_->parent() : nullptr; above; above = above->parent()) {
    if (above->isDerivedFrom("XbpTabpage") || above->isDerivedFrom("XbpIWindow") ||
        above == window_) {
      return above->toFront();
    }
  }
}

}  // namespace kreto::dataentry
