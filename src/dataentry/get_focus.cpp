// An `XbpGet` edits from an accepted entry to an accepted exit.

#include "common/routine.h"
#include "dataentry/get.h"
#include "dataentry/get_controller.h"

namespace kreto::dataentry {

void XbpGet::setInputFocus() {
  // A check may destroy the controller or the control.
  const auto form = controller;
  // The controller answers no while it brings the focus back, even to the control that it is for.
  if (form && form->bringsFocusBackTo(*this) && !get_.hasFocus()) startEditing();
  if (form ? form->preValidate(self()) : preValidate()) startEditing();
  changed = value != original_;
}

void XbpGet::killInputFocus() {
  const auto form = controller;
  if (form ? form->postValidate(self()) : postValidate()) {
    stopEditing();
  } else {
    home();
    markAll();
  }
}

void XbpGet::startEditing() {
  get_.setFocus();
  get_.setText(editBuffer());
  if (controller && std::exchange(controller->setHome, false)) {
    home();
  } else {
    get_.setPosition(queryMarked().start);
  }
}

void XbpGet::stopEditing() {
  if (get_.hasFocus() && holds(Type::Number)) {
    get_.toDecimals();
    setText(shownBuffer());
  }
  get_.killFocus();
}

bool XbpGet::preValidate() { return ask(preBlock, "preBlock"); }

bool XbpGet::postValidate() {
  if (badDate()) {
    undo();
    return false;
  }
  store(/*commit=*/false);
  return ask(postBlock, "postBlock");
}

bool XbpGet::ask(const Opt<Block>& check, std::string_view name) {
  if (!check) return true;
  const Routine routine("XbpGet");
  return convert<bool>((*check)(self()), "the answer of " + std::string(name));
}

bool XbpGet::badDate() const {
  if (!holds(Type::Date)) return false;
  if (get_.hasFocus()) return get_.isBadDate() || get_.text() != editBuffer();
  return value != original_ && value.isEmpty();
}

}  // namespace kreto::dataentry
