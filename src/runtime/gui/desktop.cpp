#include "runtime/gui/desktop.h"

#include "common/scope_exit.h"
#include "runtime/gui/native.h"

namespace kreto::gui {
namespace {

class Desktop : public XbpWindow {
 public:
  bool isCreated() const override { return true; }
  void destroy() override {}
  Point currentPos() const override { return {}; }
  Size currentSize() const override {
    return sizeOf({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
  }

  void withCanvas(const Painter& painter) override {
    const HDC screen = GetDC(nullptr);
    const ScopeExit giveBack([&] { ReleaseDC(nullptr, screen); });
    painter({.context = screen, .height = GetSystemMetrics(SM_CYSCREEN)});
  }
};

struct MainWindow {
  std::mutex mutex;
  std::weak_ptr<XbpWindow> window;
};

MainWindow& mainWindow() {
  static auto& state = *new MainWindow;
  return state;
}

}  // namespace

Part appDesktop() {
  static const auto& desktop = *new Part(std::make_shared<Desktop>());
  return desktop;
}

Part appWindow() {
  const std::scoped_lock lock(mainWindow().mutex);
  const Part window = mainWindow().window.lock();
  return window && window->isCreated() ? window : appDesktop();
}

Part setAppWindow(const Part& window) {
  const Part previous = appWindow();
  const std::scoped_lock lock(mainWindow().mutex);
  mainWindow().window = window;
  return previous;
}

void keepBusyWindowsDrawable() { DisableProcessWindowsGhosting(); }

}  // namespace kreto::gui
