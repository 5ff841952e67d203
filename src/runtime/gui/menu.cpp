#include "runtime/gui/menu.h"

#include "common/text.h"
#include "runtime/gui/window_procedure.h"
#include "runtime/system/handle.h"

namespace kreto::gui {

void XbpMenu::addItem(std::string_view caption, bool enabled) {
  items_.push_back({replaceAll(replaceAll(caption, "&", "&&"), "~", "&"), enabled});
}

Opt<int> XbpMenu::popUp(const XbpWindow& owner, Point position) const {
  const HWND window = windowOf(owner);
  if (!window) return {};
  const Owned<HMENU, DestroyMenu> menu(CreatePopupMenu());
  if (!menu) fail(Error{.description = "the menu cannot be created", .systemCode = GetLastError()});
  UINT_PTR number = 0;
  for (const auto& [caption, enabled] : items_) {
    const UINT kind = caption.empty() ? MF_SEPARATOR : MF_STRING;
    AppendMenuW(menu.get(), kind | (enabled ? 0 : MF_GRAYED), ++number, toWide(caption).c_str());
  }

  RECT client{};
  GetClientRect(window, &client);
  POINT corner{pixels(position.x), client.bottom - 1 - pixels(position.y)};
  ClientToScreen(window, &corner);
  const int chosen = TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON,
                                    corner.x, corner.y, 0, window, nullptr);
  return chosen > 0 ? chosen : Opt<int>();
}

}  // namespace kreto::gui
