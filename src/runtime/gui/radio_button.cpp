#include "runtime/gui/radio_button.h"

#include "common/scope_exit.h"
#include "runtime/gui/native.h"
#include "runtime/gui/part_class.h"

namespace kreto::gui {

void XbpRadioButton::setSelection(bool selected) {
  if (const Part holder = parent(); holder && selected) {
    for (const Part& sibling : holder->childList()) {
      if (auto* const other = dynamic_cast<XbpRadioButton*>(sibling.get()))
        other->setSelection(false);
    }
  }
  selection_ = selected;
  showSelection();
}

void XbpRadioButton::showSelection() const {
  sendMessage(BM_SETCHECK, selection_ ? BST_CHECKED : BST_UNCHECKED);
}

NativeStyle XbpRadioButton::nativeStyle() {
  return {.className = L"BUTTON", .style = BS_RADIOBUTTON};
}

std::intptr_t XbpRadioButton::handleMessage(const NativeMessage& message) {
  if (message.id != WM_SETFOCUS) return XbpWindow::handleMessage(message);
  // Windows reports a click when a cleared radio button merely gets the focus.
  gainingFocus_ = true;
  const ScopeExit gained([&] { gainingFocus_ = false; });
  return XbpWindow::handleMessage(message);
}

void XbpRadioButton::notified(unsigned code) {
  if (code != BN_CLICKED || gainingFocus_) return;
  setSelection(true);
  post(Event::Selected, true);
}

const Class& XbpRadioButton::staticClass() {
  using Button = XbpRadioButton;
  static const Class& table =
      partClass<Button>("XbpRadioButton", XbpWindow::staticClass())
          .property("caption", &Button::text, &Button::setText)
          .property("selection", &Button::selection, &Button::setSelection)
          .property("selected", readSlot<Event::Selected>, writeSlot<Event::Selected>);
  return table;
}

}  // namespace kreto::gui
