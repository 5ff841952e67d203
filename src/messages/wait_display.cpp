#include "messages/wait_display.h"

#include <condition_variable>
#include <thread>

#include "common/memory_variables.h"
#include "common/routine.h"
#include "runtime/gui/desktop.h"
#include "runtime/gui/dialog.h"
#include "runtime/gui/focus.h"
#include "runtime/gui/static.h"
#include "runtime/system/blocked_windows.h"

namespace kreto::messages {
namespace {

using namespace gui;

constexpr char kDialogVariable[] = "wait_dialog_box";
constexpr char kFocusVariable[] = "wait_focus";
constexpr char kSpeedVariable[] = "wait_brzina";

constexpr Size kDialogSize{250, 60};
/// The dialog is centred as if it were this high.
constexpr double kCentredHeight = 50;
constexpr Color kTrackColor = Color::Pink;
constexpr int kStepsInCycle = 24;
constexpr double kBlockGap = 3;
constexpr size_t kRunningFlag = 1;

constexpr Hundredths kDefaultPause{5};
constexpr Hundredths kPauseBeforeFirstStep{10};
constexpr Hundredths kPauseBeforeClosing{5};

Hundredths pauseBetweenSteps() {
  const Value speed = memvar::find(kSpeedVariable);
  return speed.isNumber() ? Hundredths(speed.asInt()) : kDefaultPause;
}

/// Moves the blocks while it lives. Its thread never waits for the dialog's, so that one can always
/// wait for it.
class Painter {
 public:
  explicit Painter(std::shared_ptr<XbpDialog> dialog)
      : dialog_(std::move(dialog)),
        userData_(dialog_->cargo.asArray()),
        surface_(dialog_->drawingArea()->lockPS()),
        area_(dialog_->drawingArea()->currentSize()),
        thread_(&Painter::run, this) {}

  ~Painter() {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    wakeUp_.notify_one();
    thread_.join();
  }

 private:
  void run() {
    if (!pause(kPauseBeforeFirstStep)) return;
    for (int step = 1; isRunning() && pause(pauseBetweenSteps()); step = step % kStepsInCycle + 1) {
      pullFocusBack();
      drawBlock(step);
    }
  }

  bool isRunning() const {
    return dialog_->isCreated() && userData_.size() > kRunningFlag &&
           userData_[kRunningFlag].isTrue();
  }

  /// False when the painter is to stop.
  bool pause(Hundredths duration) {
    std::unique_lock lock(mutex_);
    return !wakeUp_.wait_for(lock, duration, [&] { return stopping_; });
  }

  // A busy thread takes no requests, so a fast painter must not fill its queue with them.
  void pullFocusBack() {
    const auto now = std::chrono::steady_clock::now();
    if (appFocus() == dialog_ || now < lastFocusRequest_ + kDefaultPause) return;
    lastFocusRequest_ = now;
    setAppFocus(dialog_);
  }

  void drawBlock(int step) {
    const double pitch = area_.width > 2 ? std::trunc((area_.width - 2) / kStepsInCycle) : 1;
    if (step == 1) {
      surface_->setColor(kTrackColor);
      surface_->fillBox({1, 1}, {area_.width, area_.height});
    }
    surface_->setColor(Color::Background);
    surface_->fillBox({step * pitch, 1}, {step * pitch + pitch - kBlockGap, area_.height - 2});
  }

  const std::shared_ptr<XbpDialog> dialog_;
  const Array userData_;
  const std::shared_ptr<XbpPresSpace> surface_;
  const Size area_;
  std::chrono::steady_clock::time_point lastFocusRequest_;

  std::mutex mutex_;
  std::condition_variable wakeUp_;
  bool stopping_ = false;
  std::thread thread_;
};

struct Display {
  explicit Display(Scoped<XbpDialog> shown) : dialog(std::move(shown)), painter(dialog) {}

  Scoped<XbpDialog> dialog;
  Painter painter;
};

// Never destroyed: at the end of the program Windows has stopped the painter already.
Opt<Display>& openDisplay() {
  static auto& display = *new Opt<Display>;
  return display;
}

Scoped<XbpDialog> showDialog(std::string_view title) {
  auto dialog = makeDialog(title, kDialogSize);
  const Size desktop = appDesktop()->currentSize();
  dialog->setPos({(desktop.width - kDialogSize.width) / 2, (desktop.height - kCentredHeight) / 2});
  dialog->minButton = dialog->maxButton = false;
  dialog->on(Event::Close, [](const Value&, const Value&, XbpWindow& self) { self.destroy(); });
  dialog->create();

  XbpWindow& area = *dialog->drawingArea();
  area.setColorBG(kTrackColor);
  area.setColorFG(Color::Background);
  area.setFont("8.Helv Bold");
  // It has no text, and would cut a band out of the blocks if it were shown.
  const auto textLine = area.add<XbpStatic>({0, 4}, {200, 10});
  textLine->hide();
  textLine->create();
  dialog->cargo = Array{textLine, true};

  keepBusyWindowsDrawable();
  dialog->setModalState(ModalState::Application);
  dialog->show();
  setAppFocus(dialog);
  return dialog;
}

}  // namespace

void EC_P(Opt<std::string> title, const Value&, Opt<Number> speed) {
  const Routine routine;
  if (memvar::find(kDialogVariable).isObject()) return;
  openDisplay().reset();
  memvar::declarePublic(kDialogVariable);
  memvar::setPublic(kFocusVariable, appFocus());
  memvar::setPublic(kSpeedVariable, speed.value_or(kDefaultPause.count()));

  const Display& display = openDisplay().emplace(showDialog(title.value_or("Operacija u toku...")));
  memvar::assign(kDialogVariable, display.dialog);
}

void EC_CEKAJ(Opt<std::string> title) {
  const Routine routine;
  EC_P(std::move(title));
}

void EC_K() {
  const Routine routine;
  pauseFor(kPauseBeforeClosing);
  if (!openDisplay() && !memvar::find(kDialogVariable).isObject()) return;
  attempt([] {
    if (openDisplay() && openDisplay()->dialog->isCreated()) {
      discardWindowInput();
      openDisplay()->dialog->destroy();
    }
    openDisplay().reset();
    setAppFocus(memvar::find(kFocusVariable).objectOf<XbpWindow>());
    memvar::release(kDialogVariable);
    memvar::release(kFocusVariable);
  });
}

}  // namespace kreto::messages
