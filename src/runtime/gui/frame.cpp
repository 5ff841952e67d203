/*
 * Gives a top-level window its outer geometry, state, owner, icon and modality. Modality rests on
 * ranks: a frame gets a new, higher number when it is created and when it becomes
 * application-modal, and it is disabled while a modal frame of its thread outranks it. Each change
 * of the modal state therefore applies the enabled state of all the thread's frames anew. On
 * activation the frame hands the focus to the part it was last told to keep it on.
 */
#include "runtime/gui/frame.h"

#include <algorithm>

#include "runtime/gui/desktop.h"
#include "runtime/gui/part_class.h"
#include "runtime/gui/window_procedure.h"

namespace kreto::gui {
namespace {

unsigned nextRank() {
  // Atomic, because frames of several threads draw from the same count.
  static std::atomic<unsigned> last = 0;
  return ++last;
}

RECT windowRectangle(HWND window) {
  RECT rectangle{};
  GetWindowRect(window, &rectangle);
  return rectangle;
}

}  // namespace

Point Frame::currentPos() const {
  if (!handle() || parent() != appDesktop()) return XbpWindow::currentPos();
  const RECT outer = windowRectangle(handle());
  // Positions count upwards from the bottom of the desktop, to the lower edge of the frame: with a
  // height of 1080 and a bottom of 700, y is 380.
  return {static_cast<double>(outer.left), appDesktop()->currentSize().height - outer.bottom};
}

Size Frame::currentSize() const {
  return handle() ? sizeOf(windowRectangle(handle())) : XbpWindow::currentSize();
}

Size Frame::frameSizeFor(Size inside) const {
  RECT rectangle{0, 0, pixels(inside.width), pixels(inside.height)};
  // These styles must agree with `nativeStyle`, since Windows derives the width of the edges from
  // them.
  AdjustWindowRectEx(&rectangle, WS_CAPTION | (border == Border::Sizing ? WS_THICKFRAME : 0), FALSE,
                     border == Border::DialogFrame ? WS_EX_DLGMODALFRAME : 0);
  return sizeOf(rectangle);
}

void Frame::keepOnScreen() {
  if (!handle()) return;
  const RECT outer = windowRectangle(handle());
  MONITORINFO monitor{.cbSize = sizeof monitor};
  if (!GetMonitorInfoW(MonitorFromRect(&outer, MONITOR_DEFAULTTONEAREST), &monitor)) return;
  const RECT& screen = monitor.rcMonitor;
  // On a screen from 0 to 1920, a frame from 1500 to 2000 gets max(-80, -1500) = -80 and moves
  // left by 80. The outer `max` puts the left edge first: a frame from 100 to 2200 is too wide,
  // gets max(-280, -100) = -100 and starts at 0.
  const double right = std::max(std::min(0L, screen.right - outer.right), screen.left - outer.left);
  const double down = std::max(std::min(0L, screen.bottom - outer.bottom), screen.top - outer.top);
  // `down` is measured as Windows does, downwards, so its sign is turned for `setPos`.
  if (right != 0 || down != 0) setPos(currentPos() + Point{right, -down});
}

FrameState Frame::frameState() const {
  if (IsIconic(handle())) return FrameState::Minimized;
  return IsZoomed(handle()) ? FrameState::Maximized : FrameState::Normal;
}

void Frame::setFrameState(FrameState state) {
  if (state == FrameState::Minimized) ShowWindow(handle(), SW_MINIMIZE);
  if (state == FrameState::Maximized) ShowWindow(handle(), SW_SHOWMAXIMIZED);
  if (state == FrameState::Normal) ShowWindow(handle(), SW_SHOWNORMAL);
}

std::vector<std::shared_ptr<Frame>> Frame::framesOfThisThread() {
  std::vector<std::shared_ptr<Frame>> frames;
  for (const Part& part : appDesktop()->childList()) {
    const auto frame = std::dynamic_pointer_cast<Frame>(part);
    if (frame && frame->isCreated() && !frame->belongsToOtherThread()) frames.push_back(frame);
  }
  return frames;
}

void Frame::setModalState(ModalState state) {
  // Setting the same state again must not draw a new rank, which would lift the frame above modal
  // ones opened since.
  if (state == modalState_) return;
  modalState_ = state;
  if (state == ModalState::Application) rank_ = nextRank();
  for (const auto& frame : framesOfThisThread()) frame->applyEnabled();
}

bool Frame::isEnabled() const {
  // A main frame of rank 1 opens a dialog of rank 2, which turns modal and gets 3. That blocks the
  // main frame but not the dialog itself, and a frame created afterwards gets 4 and stays usable.
  const auto blocksThis = [this](const auto& other) {
    return other->modalState_ == ModalState::Application && other->rank_ > rank_;
  };
  return XbpWindow::isEnabled() && std::ranges::none_of(framesOfThisThread(), blocksThis);
}

void Frame::destroy() {
  // Windows would not hand the activation back to an owner that is still blocked.
  setModalState(ModalState::Modeless);
  XbpWindow::destroy();
  // Released last, because Windows destroys owned windows together with their owner.
  hiddenOwner_.reset();
}

void Frame::show() {
  const bool wasVisible = isVisible();
  XbpWindow::show();
  // A frame that was already visible keeps its place among the windows.
  if (!wasVisible) toFront();
}

void Frame::toFront() {
  XbpWindow::toFront();
  if (isVisible() && GetForegroundWindow() != handle()) SetForegroundWindow(handle());
}

Part Frame::defaultParent() const { return appDesktop(); }

NativeStyle Frame::nativeStyle() {
  NativeStyle native{.style = WS_CAPTION | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                     .owner = windowOf(*owner()->topLevel())};
  if (border == Border::Sizing) native.style |= WS_THICKFRAME;
  if (border == Border::DialogFrame) native.extendedStyle |= WS_EX_DLGMODALFRAME;
  // Windows shows the minimize and maximize buttons only beside a system menu.
  if (sysMenu) {
    native.style |=
        WS_SYSMENU | (minButton ? WS_MINIMIZEBOX : 0) | (maxButton ? WS_MAXIMIZEBOX : 0);
  }
  if (taskList) {
    native.extendedStyle |= WS_EX_APPWINDOW;
  } else if (!native.owner) {
    // A window with an owner gets no button on the taskbar, so a frame that has none is given this
    // one, which is never shown.
    hiddenOwner_.reset(CreateWindowExW(0, WindowProcedure::plainClass(), L"", WS_POPUP, 0, 0, 0, 0,
                                       nullptr, nullptr, GetModuleHandleW(nullptr), nullptr),
                       DestroyWindow);
    native.owner = hiddenOwner_.get();
  }
  return native;
}

void Frame::created() {
  rank_ = nextRank();
  if (!icon) return;
  XbpIcon loaded;
  // The host program's icon comes first; the library's is the fallback.
  if (!loaded.load(kHostProgram, *icon)) loaded.load(kLibraryFile, *icon);
  icon_ = loaded.toNative();
  // The window only borrows the handle, so `icon_` holds it until `destroyed`.
  sendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_.get()));
}

void Frame::destroyed() {
  // Does nothing after `destroy`, which has made the frame modeless already.
  setModalState(ModalState::Modeless);
  icon_.reset();
}

std::intptr_t Frame::handleMessage(const NativeMessage& message) {
  if (message.id != WM_ACTIVATE) return XbpWindow::handleMessage(message);
  const bool isActive = LOWORD(message.wParam) != WA_INACTIVE;
  const bool isMinimized = HIWORD(message.wParam);
  post(isActive ? Event::SetDisplayFocus : Event::KillDisplayFocus);
  const Part focus = focus_.lock();
  // The default handling would set the focus to the frame itself, so it is left out when the kept
  // part can take it.
  if (!isActive || isMinimized || !focus || !focus->isCreated()) return passOn(message);
  SetFocus(windowOf(*focus));
  return 0;
}

const Class& Frame::staticClass() {
  using enum Event;
  // Built at the first call, on top of the table of `XbpWindow`. The accessors of the event
  // handlers take the event's code as a template argument.
  static const Class& table =
      ClassBuilder<Frame>("Frame", &XbpWindow::staticClass())
          .variable("border", &Frame::border)
          .variable("sysMenu", &Frame::sysMenu)
          .variable("minButton", &Frame::minButton)
          .variable("maxButton", &Frame::maxButton)
          .variable("taskList", &Frame::taskList)
          .variable("icon", &Frame::icon)
          .property("title", &Frame::title, &Frame::setTitle)
          .property("close", readSlot<Close>, writeSlot<Close>)
          .property("setDisplayFocus", readSlot<SetDisplayFocus>, writeSlot<SetDisplayFocus>)
          .property("killDisplayFocus", readSlot<KillDisplayFocus>, writeSlot<KillDisplayFocus>)
          .method("setTitle", &Frame::setTitle)
          .method("frameSizeFor", &Frame::frameSizeFor)
          .method("getFrameState", &Frame::frameState)
          .method("setFrameState", &Frame::setFrameState)
          .method("getModalState", &Frame::modalState)
          .method("setModalState", &Frame::setModalState);
  return table;
}

}  // namespace kreto::gui
