#include "runtime/gui/combo_box.h"

#include <algorithm>

#include "common/text.h"
#include "runtime/gui/part_class.h"
#include "runtime/gui/window_procedure.h"
#include "runtime/system/key_press.h"

namespace kreto::gui {

/// The entry field is a window of its own, which would keep the keys that are meant for the dialog.
struct ComboField {
  static constexpr Key kDialogKeys[] = {Key::Enter, Key::Esc, Key::Tab, Key::Shift | Key::Tab,
                                        Key::Alt | Key::F4};

  static LRESULT CALLBACK receive(HWND field, UINT id, WPARAM wParam, LPARAM lParam) {
    const auto box =
        std::static_pointer_cast<XbpComboBox>(WindowProcedure::partOf(GetParent(field)));
    if (!box) return DefWindowProcW(field, id, wParam, lParam);
    if (id == WM_SETFOCUS) WindowProcedure::noteFocus(box);
    if (const Key key = keyOfMessage(id, wParam); std::ranges::count(kDialogKeys, key) > 0) {
      box->post(Event::Keyboard, key);
      return 0;
    }
    return CallWindowProcW(reinterpret_cast<WNDPROC>(box->fieldProcedure_), field, id, wParam,
                           lParam);
  }
};

void XbpComboBox::addItem(std::string_view item) {
  if (!isCreated() ||
      sendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(toWide(item).c_str())) < 0) {
    fail("the item cannot be added to the list");
  }
}

NativeStyle XbpComboBox::nativeStyle() {
  return {.className = L"COMBOBOX",
          .style = CBS_SIMPLE | CBS_AUTOHSCROLL | CBS_NOINTEGRALHEIGHT | WS_VSCROLL};
}

void XbpComboBox::created() {
  COMBOBOXINFO inner{.cbSize = sizeof inner};
  if (!GetComboBoxInfo(handle(), &inner)) fail("the combo box has no entry field");
  fieldProcedure_ = SetWindowLongPtrW(inner.hwndItem, GWLP_WNDPROC,
                                      reinterpret_cast<LONG_PTR>(ComboField::receive));
}

void XbpComboBox::notified(unsigned code) {
  if (code == CBN_SELCHANGE) post(Event::ItemSelected);
}

const Class& XbpComboBox::staticClass() {
  using Box = XbpComboBox;
  static const Class& table =
      partClass<Box>("XbpComboBox", XbpWindow::staticClass())
          .property("itemSelected", readSlot<Event::ItemSelected>, writeSlot<Event::ItemSelected>)
          .method("addItem", &Box::addItem)
          .method("editBuffer", &Box::text)
          .method("setData", &Box::setText);
  return table;
}

}  // namespace kreto::gui
