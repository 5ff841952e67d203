#include "runtime/gui/static.h"

#include "runtime/gui/native.h"
#include "runtime/gui/part_class.h"

namespace kreto::gui {

void XbpStatic::setCaption(const Value& caption) {
  caption_ = caption;
  if (isCreated()) showCaption();
}

void XbpStatic::showCaption() {
  if (!showsPicture()) return setText(caption_.isText() ? caption_.asText() : "");
  const bool isIconCode = type == StaticType::Icon && caption_.isNumber();
  const auto image = isIconCode ? loadIcon(Icon{caption_.asInt()}) : imageOf(caption_);
  const NativeIcon replaced = std::exchange(picture_, image ? image->toNative() : nullptr);
  if (autoSize && picture_) setSize(image->size());
  sendMessage(STM_SETICON, reinterpret_cast<WPARAM>(picture_.get()));
}

NativeStyle XbpStatic::nativeStyle() {
  if (showsPicture()) return {.className = L"STATIC", .style = SS_ICON | SS_CENTERIMAGE};
  if (type == StaticType::GroupBox) {
    return {.className = L"BUTTON", .style = BS_GROUPBOX | WS_CLIPCHILDREN};
  }
  if (type == StaticType::RaisedBox) return XbpWindow::nativeStyle();
  const DWORD horizontal = alignment == Alignment::Center  ? SS_CENTER
                           : alignment == Alignment::Right ? SS_RIGHT
                                                           : SS_LEFT;
  const DWORD vertical = centerVertically ? SS_CENTERIMAGE : 0;
  return {.className = L"STATIC", .style = horizontal | vertical | SS_NOPREFIX | WS_CLIPCHILDREN};
}

std::intptr_t XbpStatic::handleMessage(const NativeMessage& message) {
  // Windows lets the mouse fall through its own statics.
  if (message.id == WM_NCHITTEST) return HTCLIENT;
  if (type == StaticType::GroupBox &&
      (message.id == WM_LBUTTONDOWN || message.id == WM_LBUTTONDBLCLK)) {
    // The group box is a button to Windows, and would take the focus.
    return 0;
  }
  const std::intptr_t result = XbpWindow::handleMessage(message);
  if (message.id == WM_ERASEBKGND && type == StaticType::RaisedBox) {
    RECT client;
    GetClientRect(handle(), &client);
    DrawEdge(reinterpret_cast<HDC>(message.wParam), &client, EDGE_RAISED, BF_RECT);
  }
  return result;
}

const Class& XbpStatic::staticClass() {
  static const Class& table = partClass<XbpStatic>("XbpStatic", XbpWindow::staticClass())
                                  .variable("type", &XbpStatic::type)
                                  .variable("alignment", &XbpStatic::alignment)
                                  .variable("centerVertically", &XbpStatic::centerVertically)
                                  .variable("autoSize", &XbpStatic::autoSize)
                                  .property("caption", &XbpStatic::caption, &XbpStatic::setCaption)
                                  .method("setCaption", &XbpStatic::setCaption);
  return table;
}

}  // namespace kreto::gui
