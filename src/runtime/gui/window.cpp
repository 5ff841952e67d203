#include "runtime/gui/window.h"

#include <algorithm>

#include "common/scope_exit.h"
#include "common/text.h"
#include "runtime/gui/desktop.h"
#include "runtime/gui/event_queue.h"
#include "runtime/gui/focus.h"
#include "runtime/gui/window_procedure.h"

namespace kreto::gui {
namespace {

constexpr char kDefaultFont[] = "8.Helv";

/// Guards the child lists, since every thread may put windows on the desktop.
std::mutex& familyMutex() {
  static auto& mutex = *new std::mutex;
  return mutex;
}

struct NativePlace {
  int left, top, width, height;
};

/// `parent` is null for the desktop.
NativePlace nativePlace(HWND parent, Point position, Size size) {
  RECT area{0, 0, 0, GetSystemMetrics(SM_CYSCREEN)};
  if (parent) GetClientRect(parent, &area);
  const int height = std::max(pixels(size.height), 0);
  return {pixels(position.x), static_cast<int>(area.bottom) - pixels(position.y) - height,
          std::max(pixels(size.width), 0), height};
}

}  // namespace

void XbpWindow::init(const Placement& placement) {
  if (isCreated()) return;
  const Part newParent = placement.parent ? placement.parent : defaultParent();
  for (Part above = newParent; above; above = above->parent()) {
    if (above.get() == this) fail("a window cannot lie inside itself");
  }
  if (const Part oldParent = parent(); oldParent && oldParent != newParent) {
    const std::scoped_lock lock(familyMutex());
    std::erase(oldParent->children_, self());
  }
  parent_ = newParent;
  owner_ = placement.owner;
  position_ = placement.position;
  size_ = placement.size;
  visible_ = placement.visible;
  attach();
}

void XbpWindow::attach() {
  const Part holder = parent();
  const std::scoped_lock lock(familyMutex());
  if (std::ranges::count(holder->children_, self()) == 0) holder->children_.push_back(self());
}

void XbpWindow::create() {
  if (isCreated()) return;
  const Part holder = parent();
  if (!holder || !holder->isCreated()) fail("the parent window has not been created");
  attach();

  const NativeStyle native = nativeStyle();
  const HWND parentWindow = holder->handle();
  const auto [left, top, width, height] = nativePlace(parentWindow, position_, size_);
  const DWORD style = native.style | (parentWindow ? WS_CHILD : WS_POPUP) |
                      (tabStop && parentWindow ? WS_TABSTOP : 0) | (enabled_ ? 0 : WS_DISABLED);
  handle_ = CreateWindowExW(
      native.extendedStyle, native.className ? native.className : WindowProcedure::plainClass(),
      L"", style, left, top, width, height, parentWindow ? parentWindow : native.owner, nullptr,
      GetModuleHandleW(nullptr), nullptr);
  if (!handle_)
    fail(Error{.description = "the window cannot be created", .systemCode = GetLastError()});
  thread_ = GetCurrentThreadId();
  WindowProcedure::connect(self());

  applyFont();
  created();
  if (!text_.empty()) setText(std::exchange(text_, {}));
  if (visible_) show();
}

void XbpWindow::destroy() {
  const Part keep = self();
  if (handle_) {
    if (!DestroyWindow(handle_)) {
      fail(Error{.description = "the window cannot be destroyed", .systemCode = GetLastError()});
    }
  } else {
    release();
  }
}

void XbpWindow::release() {
  {
    const std::scoped_lock lock(canvasMutex_);
    handle_ = nullptr;
  }
  thread_ = 0;
  for (const Part& child : childList()) child->destroy();
  if (const Part holder = parent()) {
    const std::scoped_lock lock(familyMutex());
    std::erase(holder->children_, self());
  }
  dropEventsOf(*this);
  handlers_.clear();
  if (font_) font_->native.reset();
  destroyed();
}

bool XbpWindow::belongsToOtherThread() const {
  const unsigned long creator = thread_;
  return creator != 0 && creator != GetCurrentThreadId();
}

Part XbpWindow::defaultParent() const { return appWindow(); }

NativeStyle XbpWindow::nativeStyle() { return {.style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS}; }

Part XbpWindow::owner() const {
  const Part given = owner_.lock();
  return given ? given : parent();
}

std::vector<Part> XbpWindow::childList() const {
  const std::scoped_lock lock(familyMutex());
  return children_;
}

Part XbpWindow::topLevel() {
  const Part holder = parent();
  return holder && holder != appDesktop() ? holder->topLevel() : self();
}

void XbpWindow::place(Point position, Size size) {
  position_ = position;
  size_ = size;
  if (!handle_) return;
  const auto [left, top, width, height] = nativePlace(parent()->handle(), position, size);
  SetWindowPos(handle_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void XbpWindow::show() {
  visible_ = true;
  if (!handle_) return;
  ShowWindow(handle_, SW_SHOW);
  update();
}

void XbpWindow::hide() {
  visible_ = false;
  if (handle_) ShowWindow(handle_, SW_HIDE);
}

bool XbpWindow::isVisible() const {
  for (Part above = parent(); above; above = above->parent()) {
    if (!above->showsChildren()) return false;
  }
  return handle_ && IsWindowVisible(handle_);
}

void XbpWindow::toFront() {
  if (!handle_) return;
  SetWindowPos(handle_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void XbpWindow::setEnabled(bool enabled) {
  enabled_ = enabled;
  applyEnabled();
}

void XbpWindow::applyEnabled() {
  if (handle_) EnableWindow(handle_, isEnabled());
}

bool XbpWindow::hasInputFocus() const { return appFocus().get() == this; }

std::string XbpWindow::text() const {
  if (!handle_) return text_;
  std::wstring wide(GetWindowTextLengthW(handle_) + 1, L'\0');
  wide.resize(GetWindowTextW(handle_, wide.data(), static_cast<int>(wide.size())));
  return fromWindowText(std::move(wide));
}

void XbpWindow::setText(std::string_view text) {
  if (handle_) {
    SetWindowTextW(handle_, toWindowText(text).c_str());
  } else {
    text_ = text;
  }
}

std::wstring XbpWindow::toWindowText(std::string_view text) const { return toWide(text); }

std::string XbpWindow::fromWindowText(std::wstring text) const { return fromWide(text); }

const XbpWindow::OwnFont& XbpWindow::shownFont() const {
  if (font_) return *font_;
  if (const Part holder = parent(); holder && holder != appDesktop()) return holder->shownFont();
  static const auto& standard =
      *new OwnFont{FontStyle::parse(kDefaultFont), realize(FontStyle::parse(kDefaultFont))};
  return standard;
}

FontStyle XbpWindow::font() const { return shownFont().style; }

void XbpWindow::setFont(const FontStyle& style) {
  // The controls use the old font until they have the new one.
  const Opt<OwnFont> old = std::exchange(font_, OwnFont{style, nullptr});
  applyFont();
}

void XbpWindow::applyFont() {
  if (!handle_) return;
  if (font_ && !font_->native) font_->native = realize(font_->style);
  sendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(shownFont().native.get()), TRUE);
  for (const Part& child : childList()) {
    if (!child->font_) child->applyFont();
  }
}

void XbpWindow::setColorFG(Color color) {
  foreground_ = color;
  repaint();
}

void XbpWindow::setColorBG(Color color) {
  background_ = color;
  repaint();
}

Opt<Color> XbpWindow::shownBackground() const {
  const Part holder = parent();
  if (background_ || !blendsIn() || !holder || holder == appDesktop()) return background_;
  return holder->shownBackground();
}

void XbpWindow::setPointer(const Pointer& pointer) {
  pointer_ = pointer;
  POINT mouse;
  if (!isVisible() || !GetCursorPos(&mouse)) return;
  if (GetCapture() != handle_ && WindowFromPoint(mouse) != handle_) return;
  const HCURSOR loaded = pointer_.load();
  SetCursor(loaded ? loaded : reinterpret_cast<HCURSOR>(GetClassLongPtrW(handle_, GCLP_HCURSOR)));
}

void XbpWindow::captureMouse(bool hold) {
  if (!handle_) return;
  if (hold) {
    SetCapture(handle_);
    // Windows asks for no pointer while the mouse is held.
    setPointer(pointer_);
  } else if (GetCapture() == handle_) {
    ReleaseCapture();
  }
}

void XbpWindow::withCanvas(const Painter& painter) {
  const std::scoped_lock lock(canvasMutex_);
  const HWND window = handle_;
  if (!window) return;
  const HDC painting = belongsToOtherThread() ? nullptr : paintContext_;
  const HDC context = painting ? painting : GetDC(window);
  if (!context) return;
  const ScopeExit giveBack([&] {
    if (painting) return;
    GdiFlush();
    ReleaseDC(window, context);
  });
  RECT client{};
  GetClientRect(window, &client);
  painter({.context = context, .height = client.bottom});
}

void XbpWindow::repaint() {
  if (!handle_) return;
  RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void XbpWindow::update() {
  if (isVisible()) RedrawWindow(handle_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

}  // namespace kreto::gui
