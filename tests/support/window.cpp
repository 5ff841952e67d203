// What can be read from a window. Input is in window_input.cpp.

#include "support/window.h"

#include <windows.h>

#include <algorithm>

#include "support/encoding.h"
#include "support/probe.h"
#include "support/wait.h"

namespace kreto::test {
namespace {

constexpr UINT kAnswerLimitMs = 10'000;

HWND hwnd(const Window& window) { return static_cast<HWND>(window.handle()); }

// The answer starts at 0, which stands for a window that is gone or does not reply in time: such a
// window has an empty text and is not checked.
DWORD_PTR ask(const Window& window, UINT message, WPARAM wParam = 0, void* data = nullptr) {
  DWORD_PTR answer = 0;
  SendMessageTimeoutW(hwnd(window), message, wParam, reinterpret_cast<LPARAM>(data), SMTO_NORMAL,
                      kAnswerLimitMs, &answer);
  return answer;
}

bool hasClass(const Window& window, const std::string& name) {
  return lstrcmpiA(window.className().c_str(), name.c_str()) == 0;
}

// The search goes on one place after the erased "&", so the second of a pair survives: "Save &&
// E&xit" becomes "Save & Exit".
std::string withoutHotKey(std::string caption) {
  for (auto at = caption.find('&'); at != caption.npos; at = caption.find('&', at + 1)) {
    caption.erase(at, 1);
  }
  return caption;
}

// Group boxes have the class "Button" too and are told apart only by their type bits. The rest are
// sorted by top edge, then by left edge: of two buttons at top 100, the one at left 20 comes
// before the one at left 90, but a button at top 99 precedes both.
std::vector<Window> buttonsInReadingOrder(const Window& window) {
  auto buttons = window.children("Button");
  std::erase_if(buttons, [](auto& part) { return (part.style() & BS_TYPEMASK) == BS_GROUPBOX; });
  std::ranges::stable_sort(buttons, {}, [](const Window& button) {
    const Bounds place = button.rect();
    return std::pair(place.top, place.left);
  });
  return buttons;
}

}  // namespace

std::string Window::title() const {
  wchar_t title[1024];  // Read without a message, so that a busy window has a title too.
  // The buffer holds 1023 characters and the terminator; a longer title is cut.
  return fromUtf16(std::wstring_view(title, InternalGetWindowText(hwnd(*this), title, 1024)));
}

std::string Window::text() const {
  if (isSystemBox()) {
    for (const Window& part : children("Static")) {
      // The icon of a box is a Static as well, so the first one of another type holds the message.
      if ((part.style() & SS_TYPEMASK) != SS_ICON) return part.text();
    }
    return "";
  }
  // The length leaves out the terminator, for which WM_GETTEXT needs room. "Open" gives 4, so the
  // buffer has 5 characters, and the second answer, again 4, trims it to the text alone.
  std::wstring content(ask(*this, WM_GETTEXTLENGTH) + 1, 0);
  content.resize(ask(*this, WM_GETTEXT, content.size(), content.data()));
  return hasClass(*this, "Button") ? withoutHotKey(fromUtf16(content)) : fromUtf16(content);
}

std::vector<std::string> Window::texts() const {
  std::vector<std::string> texts;
  for (const Window& part : children()) {
    if (auto text = part.text(); !text.empty()) texts.push_back(text);
  }
  return texts;
}

std::string Window::className() const {
  wchar_t name[256];
  return fromUtf16(std::wstring_view(name, GetClassNameW(hwnd(*this), name, 256)));
}

int Window::id() const { return GetDlgCtrlID(hwnd(*this)); }

unsigned long Window::processId() const {
  DWORD id = 0;
  GetWindowThreadProcessId(hwnd(*this), &id);
  return id;
}

std::uint32_t Window::style() const { return GetWindowLongW(hwnd(*this), GWL_STYLE); }
std::uint32_t Window::extendedStyle() const { return GetWindowLongW(hwnd(*this), GWL_EXSTYLE); }

Bounds Window::rect() const {
  RECT area{};
  GetWindowRect(hwnd(*this), &area);
  return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

Bounds Window::clientRect() const {
  RECT area{};
  POINT corner{};
  GetClientRect(hwnd(*this), &area);
  ClientToScreen(hwnd(*this), &corner);
  // A client area starts at 0, 0 in its own coordinates, so its right and bottom are already its
  // width and height. Only the corner has to be converted to the screen.
  return {corner.x, corner.y, area.right, area.bottom};
}

bool Window::exists() const { return IsWindow(hwnd(*this)); }
bool Window::visible() const { return IsWindowVisible(hwnd(*this)); }
bool Window::enabled() const { return IsWindowEnabled(hwnd(*this)); }
bool Window::checked() const { return ask(*this, BM_GETCHECK) == BST_CHECKED; }

bool Window::active() const {
  // A control counts as active when its top-level window is in front, whether or not it has the
  // focus itself.
  return exists() && GetForegroundWindow() == GetAncestor(hwnd(*this), GA_ROOT);
}

static BOOL CALLBACK addPart(HWND part, LPARAM list) {
  reinterpret_cast<std::vector<Window>*>(list)->emplace_back(part);
  return TRUE;
}

std::vector<Window> Window::children(const std::string& className) const {
  std::vector<Window> all;
  // Needed for a null handle, too: EnumChildWindows would take it for the desktop and list the
  // top-level windows.
  if (!exists()) return all;
  EnumChildWindows(hwnd(*this), addPart, reinterpret_cast<LPARAM>(&all));
  std::erase_if(all, [&](const Window& part) {
    // IsWindowVisible also looks at the parents, so a control on a hidden page is dropped even if
    // its own style says visible.
    return !part.visible() || !(className.empty() || hasClass(part, className));
  });
  return all;
}

std::optional<Window> Window::find(const std::string& captionOrClass) const {
  for (const Window& part : children()) {
    // The caption must match exactly, the class in any letter case. The first match in the order
    // of enumeration wins, so a caption that is also a class name may find either.
    if (part.text() == captionOrClass || hasClass(part, captionOrClass)) return part;
  }
  return std::nullopt;
}

Window Window::child(const std::string& captionOrClass) const {
  std::optional<Window> found;
  // The condition keeps what it found, so the control returned is the very one that ended the
  // wait, without a second search.
  waitUntil([&] { return (found = find(captionOrClass)).has_value(); },
            "the control \"" + captionOrClass + "\" in \"" + title() + "\"");
  return *found;
}

Window Window::child(int id) const {
  Window found(nullptr);
  waitUntil(
      [&] {
        // Each part is copied into `found` before its id is compared. any_of stops at the first
        // match, which leaves that part there.
        return std::ranges::any_of(children(),
                                   [&](auto& part) { return (found = part).id() == id; });
      },
      "the control " + std::to_string(id) + " in \"" + title() + "\"");
  return found;
}

Window Window::focused() const {
  GUITHREADINFO state{.cbSize = sizeof state};
  // If the window is gone or the call fails, hwndFocus stays null, and the result is a window that
  // does not exist.
  if (exists()) GetGUIThreadInfo(GetWindowThreadProcessId(hwnd(*this), nullptr), &state);
  return Window(state.hwndFocus);
}

std::vector<std::string> Window::buttons() const {
  std::vector<std::string> captions;
  for (const Window& button : buttonsInReadingOrder(*this)) captions.push_back(button.text());
  return captions;
}

bool Window::isSystemBox() const { return className() == "#32770"; }

BoxIcon Window::icon() const {
  // The probe sets the property when the box's thread takes the message that is sent here. Read
  // earlier, it could be missing and pass for BoxIcon::None.
  waitUntilReady();
  return BoxIcon(reinterpret_cast<INT_PTR>(GetPropW(hwnd(*this), probe::kIconProperty)));
}

std::vector<BoxButton> Window::boxButtons() const {
  std::vector<BoxButton> ids;
  for (const Window& button : buttonsInReadingOrder(*this)) ids.push_back(BoxButton(button.id()));
  return ids;
}

BoxButton Window::defaultButton() const {
  for (const Window& button : children("Button")) {
    if ((button.style() & BS_TYPEMASK) == BS_DEFPUSHBUTTON) return BoxButton(button.id());
  }
  // When no visible button has the default style, the focused control is taken for it.
  return BoxButton(focused().id());
}

void Window::waitUntilClosed() const {
  // A window that is only hidden counts as closed, like one that has been destroyed.
  waitUntil([&] { return !visible(); }, "\"" + title() + "\" to close");
}

}  // namespace kreto::test
