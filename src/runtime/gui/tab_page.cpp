#include "runtime/gui/tab_page.h"

#include <algorithm>

#include "common/scope_exit.h"
#include "common/text.h"
#include "runtime/gui/part_class.h"
#include "runtime/gui/window_procedure.h"
#include "runtime/system/handle.h"

namespace kreto::gui {
namespace {

/// The width of the raised edge.
constexpr int kEdge = 2;

}  // namespace

void XbpTabpage::setCaption(std::string_view caption) {
  setText(caption);
  if (isCreated()) InvalidateRect(handle(), nullptr, TRUE);
}

std::vector<std::shared_ptr<XbpTabpage>> XbpTabpage::pile() const {
  std::vector<std::shared_ptr<XbpTabpage>> pages;
  const Part holder = parent();
  for (const Part& sibling : holder ? holder->childList() : std::vector<Part>()) {
    const auto page = std::dynamic_pointer_cast<XbpTabpage>(sibling);
    if (page && page->currentPos() == currentPos()) pages.push_back(page);
  }
  return pages;
}

bool XbpTabpage::isInFront() const {
  const auto pages = pile();
  for (HWND above = handle(); (above = GetWindow(above, GW_HWNDPREV));) {
    const auto isThatOne = [&](const auto& page) { return page->handle() == above; };
    if (IsWindowVisible(above) && std::ranges::any_of(pages, isThatOne)) return false;
  }
  return true;
}

void XbpTabpage::toFront() {
  XbpWindow::toFront();
  for (const auto& page : pile()) {
    if (!page->isCreated()) continue;
    RedrawWindow(page->handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  }
}

/// Cuts away the strip beside the tab, where the tabs of the other pages show through.
void XbpTabpage::shape() {
  tabLeft_ = 0;
  for (const auto& page : pile()) {
    if (page.get() == this) break;
    tabLeft_ += page->tabWidth;
  }
  RECT client{};
  GetClientRect(handle(), &client);
  const Owned<HRGN, DeleteObject> tab(CreateRectRgn(tabLeft_, 0, tabLeft_ + tabWidth, tabHeight));
  Owned<HRGN, DeleteObject> whole(CreateRectRgn(0, tabHeight, client.right, client.bottom));
  CombineRgn(whole.get(), whole.get(), tab.get(), RGN_OR);
  if (SetWindowRgn(handle(), whole.get(), TRUE)) whole.release();
}

void XbpTabpage::drawOutline(HDC context) const {
  const bool inFront = isInFront();
  RECT body{};
  GetClientRect(handle(), &body);
  body.top = tabHeight;
  // The tab in front is taller than the others, and opens into its page.
  RECT tab{tabLeft_, inFront ? 0 : kEdge, tabLeft_ + tabWidth, tabHeight + kEdge};
  DrawEdge(context, &tab, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT | BF_SOFT);

  const NativeFont letters = realize(font());
  const ScopeExit restore([&, saved = SaveDC(context)] { RestoreDC(context, saved); });
  SelectObject(context, letters.get());
  SetBkMode(context, TRANSPARENT);
  SetTextColor(context, toNative(Color::ButtonText));
  DrawTextW(context, toWide(caption()).c_str(), -1, &tab,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);

  ExcludeClipRect(context, tab.left, tab.top, tab.right, tab.bottom);
  DrawEdge(context, &body, EDGE_RAISED, BF_RECT | BF_SOFT);
}

std::intptr_t XbpTabpage::handleMessage(const NativeMessage& message) {
  if (message.id == WM_SIZE) shape();
  if (message.id == WM_LBUTTONDOWN && message.mouse().y < tabHeight) {
    SetFocus(handle());
    post(Event::TabActivate);
  }
  const std::intptr_t result = XbpWindow::handleMessage(message);
  if (message.id == WM_ERASEBKGND) drawOutline(reinterpret_cast<HDC>(message.wParam));
  return result;
}

const Class& XbpTabpage::staticClass() {
  static const Class& table =
      partClass<XbpTabpage>("XbpTabpage", XbpWindow::staticClass())
          .variable("tabWidth", &XbpTabpage::tabWidth)
          .variable("tabHeight", &XbpTabpage::tabHeight)
          .property("caption", &XbpTabpage::caption, &XbpTabpage::setCaption)
          .property("tabActivate", readSlot<Event::TabActivate>, writeSlot<Event::TabActivate>)
          .method("setCaption", &XbpTabpage::setCaption)
          .method("isInFront", &XbpTabpage::isInFront);
  return table;
}

}  // namespace kreto::gui
