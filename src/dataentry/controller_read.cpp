// How the controller validates, closes its window and runs the read.

#include <algorithm>

#include "common/routine.h"
#include "common/scope_exit.h"
#include "dataentry/get_controller.h"
#include "dataentry/refusal.h"
#include "runtime/gui/focus.h"
#include "runtime/gui/modal.h"
#include "runtime/system/tone.h"

namespace kreto::dataentry {
namespace {

using gui::Event;
using gui::FrameState;
using gui::Part;

constexpr int kRefusedEntryHertz = 500;
constexpr int kRefusedExitHertz = 1000;
constexpr char kReadName[] = "XbpGetController:read";

/// A control without the check passes it.
bool passes(const Part& control, std::string_view check) {
  if (!control || !control->hasMethod(check)) return true;
  return convert<bool>(control->send(check), "the answer of " + std::string(check));
}

std::shared_ptr<gui::Frame> frameOf(const Part& window) {
  return window ? std::dynamic_pointer_cast<gui::Frame>(window->topLevel()) : nullptr;
}

bool isMinimized(const Part& window) {
  const auto frame = frameOf(window);
  return frame && frame->frameState() == FrameState::Minimized;
}

}  // namespace

bool XbpGetController::preValidate(Part control) {
  if (!control) control = current_;
  const bool isAsked = control != last_ && exitState_ != ExitState::Interrupted;
  if (control != current_) {
    // It was clicked, whatever key came last.
    travel_ = ExitState::Mouse;
  } else if (refusers_.empty()) {
    travel_ = exitState_;
  }
  if (const Part origin = last_; isAsked && !passes(control, "preValidate")) {
    passOver(control, origin);
    return false;
  }
  if (exitState_ == ExitState::Interrupted && last_) {
    focusWithinWindow(last_);
    gui::dispatchWaitingEvents();
    exitState_ = ExitState::None;
    return false;
  }
  refusers_.clear();
  makeCurrent(control);
  last_ = control;
  return true;
}

bool XbpGetController::bringsFocusBackTo(const gui::XbpWindow& control) const {
  return exitState_ == ExitState::Interrupted && last_.get() == &control;
}

void XbpGetController::passOver(const Part& refuser, const Part& origin) {
  tone(kRefusedEntryHertz);
  setHome = true;
  refusers_.push_back(refuser);

  Part next = origin;
  if (travel_ == ExitState::Up) {
    next = seek(position_ - 1, kBackward);
  } else if (travel_ == ExitState::Down || !origin) {
    next = seek(position_ + 1, kForward);
  }
  gui::setAppFocus(next);
  if (exitState_ == ExitState::Interrupted) {
    // The check opened a window, and the focus must not come back from there to the refuser.
    last_ = next;
  } else {
    exitState_ = ExitState::Refused;
  }
}

bool XbpGetController::hasRefused(const Part& control) const {
  return std::ranges::count(refusers_, control) > 0;
}

bool XbpGetController::skipsCheckOf(const Part& control) const {
  return !doPostValidate || exitState_ == ExitState::Interrupted ||
         (exitState_ == ExitState::Refused && hasRefused(control)) ||
         (isMinimized(window_) && gui::lastAppEvent().code != Event::Close);
}

bool XbpGetController::postValidate(Part control) {
  if (!control) control = current_;
  bool isValid = true;
  if (!skipsCheckOf(control)) {
    // The check may open a window, which takes the focus from other controls in turn.
    doPostValidate = false;
    const ScopeExit checkAgain([&] { doPostValidate = true; });
    isValid = passes(control, "postValidate");
  }
  if (!isValid) {
    tone(kRefusedExitHertz);
    last_ = control;
    exitState_ = ExitState::Interrupted;
    // After a key, the control that the focus went to sends it back.
    if (control == current_) gui::setAppFocus(control);
    makeCurrent(control);
  }
  if (exitState_ == ExitState::None) exitState_ = ExitState::Mouse;
  return isValid;
}

void XbpGetController::close() {
  // The host's handlers may ask to end the read that is ending already.
  if (std::exchange(isClosing_, true)) return;
  const ScopeExit finish([&] { isClosing_ = false; });
  const Part window = window_;
  // Neither an earlier failure nor a window that the user has left or minimised lets data out
  // unchecked. Only the host can end the read of an inactive window as it stands.
  const bool mustCheck = current_ || gui::lastAppEvent().code == Event::Close;
  if (mustCheck && exitState_ == ExitState::Interrupted) exitState_ = ExitState::None;
  if (!current_) current_ = last_;
  {
    const ScopeExit putBack(
        [&, was = std::exchange(doPostValidate, true)] { doPostValidate = was; });
    readExit_ = postValidate(current_);
  }
  if (readExit_) {
    runHostHandler(Event::Close);
    destroy();
  } else if (window && window->isCreated()) {
    showRefusal(*window, "Illegal data. Please correct before closing the window.");
    if (isMinimized(window)) frameOf(window)->setFrameState(FrameState::Normal);
    gui::setAppFocus(window);
    gui::setAppFocus(last_);
  }
}

void XbpGetController::read(Opt<int> start, Opt<bool> modal) {
  const Routine routine(kReadName);
  const auto frame = frameOf(window_);
  if (!frame || !frame->isCreated()) fail("the controller has no window");
  const int position = start.value_or(1);
  if (position < 1 || position > std::ssize(editControls_)) {
    fail("there is no edit control at position " + std::to_string(position));
  }

  // Asked first, because showing the window moves the focus.
  const Part focusBefore = getActive(editControls_[position - 1]);
  frame->show();
  setData();
  if (!modal.value_or(true)) {
    startMove(position_, kForward);
    return;
  }
  readExit_ = false;
  frame->setModalState(gui::ModalState::Modeless);
  gui::runModal(*frame, {.focus = seek(position_, kForward),
                         .until = [this] { return readExit_; },
                         .focusAfter = focusBefore});
}

void XbpGetController::killRead() {
  if (window_) {
    close();
  } else {
    readExit_ = true;
  }
}

}  // namespace kreto::dataentry
