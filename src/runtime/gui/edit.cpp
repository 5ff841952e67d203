#include "runtime/gui/edit.h"

#include <algorithm>

#include "common/text.h"
#include "runtime/gui/clipboard.h"
#include "runtime/gui/native.h"
#include "runtime/gui/part_class.h"
#include "runtime/system/key_press.h"

namespace kreto::gui {
namespace {

constexpr Key withoutModifiers(Key key) {
  return Key{static_cast<int>(key) & ~static_cast<int>(Key::Shift | Key::Ctrl)};
}

constexpr Key kEditingKeys[] = {
    Key::Backspace,  Key::Delete,     Key::Insert,     Key::Home,
    Key::End,        Key::Left,       Key::Right,      controlKey('A'),
    controlKey('C'), controlKey('V'), controlKey('X'), controlKey('Z'),
};

constexpr Key kLineKeys[] = {Key::Enter, Key::Up, Key::Down, Key::PageUp, Key::PageDown};

/// Stands for a zero byte, at which the control would end the text. The code page lacks it.
constexpr wchar_t kSymbolForNull = 0x2400;

}  // namespace

void Edit::setEditable(bool editable) {
  editable_ = editable;
  sendMessage(EM_SETREADONLY, !editable);
}

void Edit::setData(const Opt<Value>& value) {
  const Value data = value ? *value : dataLink ? (*dataLink)() : Value(text());
  setText(data.isNil() ? "" : toText(data));
  changed = false;
}

Value Edit::getData() {
  const Value data = text();
  if (dataLink) (*dataLink)(data);
  return data;
}

bool Edit::edits(Key key) const {
  return isPrintable(key) || std::ranges::count(kEditingKeys, withoutModifiers(key)) > 0;
}

bool Edit::keyboard(Key key) {
  if (!edits(key)) return false;
  if (key == controlKey('A')) {
    // Not every version of the control knows this key.
    sendMessage(EM_SETSEL, 0, -1);
  } else {
    passOn(key);
  }
  return true;
}

void Edit::rbUp(Point) {
  POINT mouse{};
  GetCursorPos(&mouse);
  passOn({WM_CONTEXTMENU, reinterpret_cast<WPARAM>(handle()), MAKELPARAM(mouse.x, mouse.y)});
}

NativeStyle Edit::nativeStyle() {
  NativeStyle native{.className = L"EDIT"};
  if (!editable_) native.style |= ES_READONLY;
  if (border) native.extendedStyle |= WS_EX_CLIENTEDGE;
  return native;
}

std::intptr_t Edit::handleMessage(const NativeMessage& message) {
  if (message.id == WM_CONTEXTMENU) {
    // After a click the event is on its way already; this is the menu key.
    if (message.mouse().x == -1 && message.mouse().y == -1) post(Event::RbUp, toValue(Point()));
    return 0;
  }
  // A letter outside the code page is no key, and could not be read back from the text.
  if (message.id == WM_CHAR && keyOfMessage(message.id, message.wParam) == Key::None) return 0;
  if (message.id == WM_SETTEXT) {
    const bool wasChanged = changed;
    const std::intptr_t result = passOn(message);
    changed = wasChanged;
    return result;
  }
  const std::intptr_t result = XbpWindow::handleMessage(message);
  // Each font brings margins of its own, which only keep the text off a border.
  if (message.id == WM_SETFONT && !border) {
    sendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
  }
  return result;
}

void Edit::notified(unsigned code) {
  if (code == EN_CHANGE) changed = true;
}

const Class& Edit::staticClass() {
  static const Class& table =
      ClassBuilder<Edit>("Edit", &XbpWindow::staticClass())
          .variable("border", &Edit::border)
          .variable("changed", &Edit::changed)
          .variable("dataLink", &Edit::dataLink)
          .property("editable", &Edit::editable, &Edit::setEditable)
          .method("editBuffer", &Edit::editBuffer)
          .method("getData", &Edit::getData)
          .method("setData", [](Edit& edit, Arguments given) -> Edit& {
            edit.setData(given.size() == 1 ? Opt<Value>(given[0]) : Opt<Value>());
            return edit;
          });
  return table;
}

Marking XbpSle::queryMarked() const {
  DWORD left = 0;
  DWORD right = 0;
  sendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&left), reinterpret_cast<LPARAM>(&right));
  const Marking forwards{static_cast<int>(left) + 1, static_cast<int>(right) + 1};
  return lastSet_ == Marking{forwards.end, forwards.start} ? lastSet_ : forwards;
}

void XbpSle::setMarked(Marking marking) {
  const int pastEnd = static_cast<int>(sendMessage(WM_GETTEXTLENGTH)) + 1;
  lastSet_ = {std::clamp(marking.start, 1, pastEnd), std::clamp(marking.end, 1, pastEnd)};
  sendMessage(EM_SETSEL, lastSet_.start - 1, lastSet_.end - 1);
  sendMessage(EM_SCROLLCARET);
}

void XbpSle::setFirstChar(int position) {
  // The control scrolls only after its cursor, which therefore comes to the position from the end.
  const Marking kept = queryMarked();
  setMarked({INT_MAX, INT_MAX});
  setMarked({position, position});
  lastSet_ = kept;
  sendMessage(EM_SETSEL, kept.start - 1, kept.end - 1);
}

void XbpSle::copyMarked() { sendMessage(WM_COPY); }

NativeStyle XbpSle::nativeStyle() {
  NativeStyle native = Edit::nativeStyle();
  native.style |= ES_AUTOHSCROLL | (unReadable ? ES_PASSWORD : 0);
  return native;
}

void XbpSle::created() { sendMessage(EM_SETLIMITTEXT, std::max(bufferLength, 1)); }

const Class& XbpSle::staticClass() {
  static const Class& table = partClass<XbpSle>("XbpSle", Edit::staticClass())
                                  .variable("bufferLength", &XbpSle::bufferLength)
                                  .variable("unReadable", &XbpSle::unReadable)
                                  .method("queryMarked", &XbpSle::queryMarked)
                                  .method("setMarked", chained<&XbpSle::setMarked>)
                                  .method("setFirstChar", chained<&XbpSle::setFirstChar>)
                                  .method("copyMarked", chained<&XbpSle::copyMarked>)
                                  .method("clear", [](XbpSle& edit) {
                                    edit.clear();
                                    return true;
                                  });
  return table;
}

bool XbpMLE::edits(Key key) const {
  return Edit::edits(key) || std::ranges::count(kLineKeys, withoutModifiers(key)) > 0 ||
         (key == Key::Tab && editable() && !tabStop);
}

std::wstring XbpMLE::toWindowText(std::string_view text) const {
  std::wstring shown = toWide(replaceAll(replaceAll(text, kCrLf, "\n"), "\n", kCrLf));
  std::ranges::replace(shown, L'\0', kSymbolForNull);
  return shown;
}

std::string XbpMLE::fromWindowText(std::wstring text) const {
  std::ranges::replace(text, kSymbolForNull, L'\0');
  return fromWide(text);
}

NativeStyle XbpMLE::nativeStyle() {
  NativeStyle native = Edit::nativeStyle();
  native.style |= ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | (vertScroll ? WS_VSCROLL : 0);
  if (!wordWrap) native.style |= ES_AUTOHSCROLL | (horizScroll ? WS_HSCROLL : 0);
  return native;
}

std::intptr_t XbpMLE::handleMessage(const NativeMessage& message) {
  if (message.id != WM_PASTE) return Edit::handleMessage(message);
  const Opt<std::string> copied = XbpClipboard().text();
  if (!copied || !editable()) return 0;
  constexpr WPARAM kCanBeUndone = TRUE;
  return sendMessage(EM_REPLACESEL, kCanBeUndone,
                     reinterpret_cast<LPARAM>(toWindowText(*copied).c_str()));
}

void XbpMLE::created() {
  constexpr WPARAM kNoLimit = 0;
  sendMessage(EM_SETLIMITTEXT, kNoLimit);
}

const Class& XbpMLE::staticClass() {
  static const Class& table = partClass<XbpMLE>("XbpMLE", Edit::staticClass())
                                  .variable("wordWrap", &XbpMLE::wordWrap)
                                  .variable("horizScroll", &XbpMLE::horizScroll)
                                  .variable("vertScroll", &XbpMLE::vertScroll);
  return table;
}

}  // namespace kreto::gui
