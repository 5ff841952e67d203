#include "runtime/gui/push_button.h"

#include "runtime/gui/native.h"
#include "runtime/gui/part_class.h"

namespace kreto::gui {

void XbpPushButton::setCaption(const Value& caption) {
  caption_ = caption;
  if (isCreated()) showCaption();
}

void XbpPushButton::showCaption() {
  const auto image = imageOf(caption_);
  const NativeIcon replaced = std::exchange(picture_, image ? image->toNative() : nullptr);
  if (picture_ || replaced) {
    const LONG style = GetWindowLongW(handle(), GWL_STYLE);
    SetWindowLongW(handle(), GWL_STYLE, picture_ ? style | BS_ICON : style & ~BS_ICON);
    sendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(picture_.get()));
  }
  // To Windows a single ampersand underlines the next letter.
  setText(caption_.isText() ? replaceAll(caption_.asText(), "&", "&&") : "");
}

bool XbpPushButton::keyboard(Key key) {
  if (key != Key::Enter || handler(Event::Keyboard)) return false;
  post(Event::Activate);
  return true;
}

NativeStyle XbpPushButton::nativeStyle() {
  return {.className = L"BUTTON", .style = BS_PUSHBUTTON};
}

std::intptr_t XbpPushButton::handleMessage(const NativeMessage& message) {
  if (!pointerFocus && trackMouse(message)) return 0;
  if (preSelect && (message.id == WM_SETFOCUS || message.id == WM_KILLFOCUS)) {
    sendMessage(BM_SETSTYLE, message.id == WM_SETFOCUS ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
  }
  return XbpWindow::handleMessage(message);
}

// The button of Windows cannot be clicked without taking the focus.
bool XbpPushButton::trackMouse(const NativeMessage& message) {
  if (message.id == WM_LBUTTONDOWN || message.id == WM_LBUTTONDBLCLK) {
    SetCapture(handle());
  } else if (message.id == WM_CAPTURECHANGED) {
    sendMessage(BM_SETSTATE, FALSE);
    return true;
  } else if (GetCapture() != handle() ||
             (message.id != WM_MOUSEMOVE && message.id != WM_LBUTTONUP)) {
    return false;
  }
  RECT client;
  GetClientRect(handle(), &client);
  const bool isOver = PtInRect(&client, message.mouse());
  sendMessage(BM_SETSTATE, isOver);
  if (message.id == WM_LBUTTONUP) {
    ReleaseCapture();
    if (isOver) post(Event::Activate);
  }
  return true;
}

void XbpPushButton::notified(unsigned code) {
  if (code == BN_CLICKED) post(Event::Activate);
}

const Class& XbpPushButton::staticClass() {
  using Button = XbpPushButton;
  static const Class& table =
      partClass<Button>("XbpPushButton", XbpWindow::staticClass())
          .variable("preSelect", &Button::preSelect)
          .variable("pointerFocus", &Button::pointerFocus)
          .property("caption", &Button::caption, &Button::setCaption)
          .property("activate", readSlot<Event::Activate>, writeSlot<Event::Activate>)
          .method("setCaption", &Button::setCaption);
  return table;
}

}  // namespace kreto::gui
