#include "runtime/gui/window_procedure.h"

#include <array>
#include <unordered_map>

#include "common/scope_exit.h"
#include "common/text.h"
#include "runtime/gui/event_queue.h"
#include "runtime/gui/focus.h"
#include "runtime/system/key_press.h"

namespace kreto::gui {
namespace {

struct Connections {
  std::mutex mutex;
  std::unordered_map<HWND, Part> parts;
};

Connections& connections() {
  static auto& all = *new Connections;
  return all;
}

constexpr std::pair<UINT, Event> kMouseEvents[] = {
    {WM_LBUTTONDOWN, Event::LbDown}, {WM_LBUTTONDBLCLK, Event::LbDown}, {WM_LBUTTONUP, Event::LbUp},
    {WM_RBUTTONDOWN, Event::RbDown}, {WM_RBUTTONDBLCLK, Event::RbDown}, {WM_RBUTTONUP, Event::RbUp},
};

constexpr Key kWindowMenuKey = Key::Alt | Key::Space;

/// These come as characters next. Seeing them go down, a control would look for a dialog manager.
bool isDialogKey(const NativeMessage& message) {
  return message.id == WM_KEYDOWN &&
         (message.wParam == VK_TAB || message.wParam == VK_RETURN || message.wParam == VK_ESCAPE);
}

bool has(Key key, Key bit) { return static_cast<int>(key) & static_cast<int>(bit); }

}  // namespace

const wchar_t* WindowProcedure::plainClass() {
  static const ATOM registered = [] {
    const WNDCLASSW plain{.lpfnWndProc = DefWindowProcW,
                          .hInstance = GetModuleHandleW(nullptr),
                          .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                          .lpszClassName = L"KretoWindow"};
    return RegisterClassW(&plain);
  }();
  return MAKEINTRESOURCEW(registered);
}

void WindowProcedure::connect(const Part& part) {
  {
    const std::scoped_lock lock(connections().mutex);
    connections().parts[part->handle()] = part;
  }
  part->controlProcedure_ =
      SetWindowLongPtrW(part->handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(receive));
}

Part WindowProcedure::partOf(HWND window) {
  const std::scoped_lock lock(connections().mutex);
  const auto found = connections().parts.find(window);
  return found == connections().parts.end() ? nullptr : found->second;
}

LRESULT CALLBACK WindowProcedure::receive(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
  const Part part = partOf(window);
  if (!part) return DefWindowProcW(window, id, wParam, lParam);
  try {
    const ScopeExit disconnect([&] {
      if (id != WM_NCDESTROY) return;
      part->release();
      const std::scoped_lock lock(connections().mutex);
      connections().parts.erase(window);
    });
    return part->handleMessage({id, wParam, lParam});
  } catch (...) {
    throwFromEventLoop(std::current_exception());
    return 0;
  }
}

std::intptr_t XbpWindow::handleMessage(const NativeMessage& message) {
  const Key key = keyOfMessage(message.id, message.wParam);
  if (key != Key::None && key != kWindowMenuKey) {
    post(Event::Keyboard, key);
    return 0;
  }
  if (isDialogKey(message)) return 0;
  handleMouse(message);

  const auto context = reinterpret_cast<HDC>(message.wParam);
  const auto sender = [&] {
    return WindowProcedure::partOf(reinterpret_cast<HWND>(message.lParam));
  };
  switch (message.id) {
    case WM_CLOSE:
      post(Event::Close);
      return 0;
    case WM_SETFOCUS:
      WindowProcedure::noteFocus(self());
      post(Event::SetInputFocus);
      break;
    case WM_KILLFOCUS:
      post(Event::KillInputFocus);
      break;
    case WindowProcedure::kTakeFocus:
      setAppFocus(self());
      return 0;
    case WM_SIZE:
      // Windows would keep the children's distance from the top.
      for (const Part& child : childList()) child->setPos(child->currentPos());
      if (handler(Event::Paint)) InvalidateRect(handle_, nullptr, TRUE);
      break;
    case WM_SETCURSOR:
      if (reinterpret_cast<HWND>(message.wParam) != handle_) break;
      if (LOWORD(message.lParam) != HTCLIENT || pointer_ == SystemPointer::Normal) break;
      SetCursor(pointer_.load());
      return TRUE;
    case WM_ERASEBKGND:
      if (!blendsIn()) break;
      eraseBackground(context);
      return TRUE;
    case WM_PAINT:
      if (!handler(Event::Paint)) break;
      paint();
      return 0;
    case WM_COMMAND:
      if (const Part control = sender()) control->notified(HIWORD(message.wParam));
      break;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
      if (const Part control = sender()) return control->chooseColors(context, passOn(message));
      break;
    case WM_DESTROY:
      text_ = text();
      break;
  }
  return passOn(message);
}

void XbpWindow::handleMouse(const NativeMessage& message) {
  for (const auto& [id, event] : kMouseEvents) {
    if (id != message.id) continue;
    RECT client;
    GetClientRect(handle_, &client);
    const POINT at = message.mouse();
    const Value point = Array{at.x, client.bottom - 1 - at.y};
    post(event, point);
    const bool wasDown = std::exchange(leftButtonDown_, event == Event::LbDown);
    if (event == Event::LbUp && wasDown && PtInRect(&client, at)) post(Event::LbClick, point);
  }
}

void XbpWindow::paint() {
  const HWND window = handle_;
  if (MAKEINTRESOURCEW(GetClassWord(window, GCW_ATOM)) != WindowProcedure::plainClass()) {
    // A control paints itself, and the handler draws over that.
    passOn({WM_PAINT, 0, 0});
    evaluateHandler(Event::Paint, {}, {});
    return;
  }
  PAINTSTRUCT painting;
  paintContext_ = BeginPaint(window, &painting);
  const ScopeExit finish([&] {
    paintContext_ = nullptr;
    EndPaint(window, &painting);
  });
  evaluateHandler(Event::Paint, {}, {});
}

void XbpWindow::eraseBackground(HDC context) const {
  RECT client;
  GetClientRect(handle_, &client);
  fillRectangle(context, client, shownBackground().value_or(Color::Background));
}

std::intptr_t XbpWindow::chooseColors(HDC context, std::intptr_t usualBrush) const {
  if (foreground_) SetTextColor(context, toNative(*foreground_));
  const Opt<Color> background = shownBackground();
  if (!background) return usualBrush;
  SetBkColor(context, toNative(*background));
  SetDCBrushColor(context, toNative(*background));
  return reinterpret_cast<std::intptr_t>(GetStockObject(DC_BRUSH));
}

std::intptr_t XbpWindow::sendMessage(unsigned id, std::uintptr_t wParam,
                                     std::intptr_t lParam) const {
  return handle_ ? SendMessageW(handle_, id, wParam, lParam) : 0;
}

std::intptr_t XbpWindow::passOn(const NativeMessage& message) const {
  if (!handle_) return 0;
  return CallWindowProcW(reinterpret_cast<WNDPROC>(controlProcedure_), handle_, message.id,
                         message.wParam, message.lParam);
}

void XbpWindow::passOn(Key key) const {
  // A control asks Windows for the modifiers, which may have been let go since the key was queued.
  constexpr BYTE kDown = 0x80;
  std::array<BYTE, 256> real;
  GetKeyboardState(real.data());
  std::array<BYTE, 256> pressed = real;
  pressed[VK_SHIFT] = has(key, Key::Shift) ? kDown : 0;
  pressed[VK_CONTROL] = has(key, Key::Ctrl) ? kDown : 0;
  pressed[VK_MENU] = has(key, Key::Alt) ? kDown : 0;
  const bool differs = (pressed[VK_SHIFT] ^ real[VK_SHIFT]) & kDown ||
                       (pressed[VK_CONTROL] ^ real[VK_CONTROL]) & kDown ||
                       (pressed[VK_MENU] ^ real[VK_MENU]) & kDown;
  if (differs) SetKeyboardState(pressed.data());
  const ScopeExit restore([&] {
    if (differs) SetKeyboardState(real.data());
  });

  const BYTE code = LOBYTE(static_cast<int>(key));
  if (has(key, Key::Virtual)) {
    passOn({WM_KEYDOWN, code, 1});
  } else {
    passOn({WM_CHAR, toWide(static_cast<char>(code)), 1});
  }
}

}  // namespace kreto::gui
