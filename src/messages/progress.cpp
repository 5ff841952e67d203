#include "messages/progress.h"

#include <algorithm>
#include <array>

#include "common/memory_variables.h"
#include "common/routine.h"
#include "runtime/gui/desktop.h"
#include "runtime/gui/dialog.h"
#include "runtime/gui/focus.h"
#include "runtime/gui/static.h"
#include "runtime/system/blocked_windows.h"
#include "runtime/system/keyboard.h"

namespace kreto::messages {
namespace {

using namespace gui;

constexpr char kDialog[] = "progres_dialog";
constexpr char kFocus[] = "progres_focus";
constexpr char kTrack[] = "progres_track";
constexpr char kSquares[] = "progres_squares";
constexpr char kColor[] = "progres_color";
constexpr char kCurrent[] = "progres_current";
constexpr char kMinimum[] = "progres_minimum";
constexpr char kMaximum[] = "progres_maximum";

constexpr char kDefaultTitle[] = "Operacija u toku...";
constexpr int kDefaultMaximum = 100;
constexpr Size kDialogSize{350, 62};
constexpr Size kTrackSize{320, 24};

/// All that decides what the bar looks like.
struct Bar {
  Size size;
  double filled = 0;
  Color color{};

  int squares() const { return size.height < 0 ? 0 : Number(size.width / pitch(), 0).toInt(); }
  double pitch() const { return size.height + 1; }
};

/// A bar on the screen. It looks the same until it is filled beyond its last square.
struct ShownBar {
  Bar bar;
  double lastEdge = 0;

  bool looksLike(const Bar& other) const {
    return bar.size == other.size && bar.color == other.color && other.filled >= bar.filled &&
           other.filled <= lastEdge;
  }
};

/// What the variables that every step reads hold.
struct Reading {
  Number current, minimum, maximum, color;
};

/// The variables that every step reads.
struct Gauge {
  memvar::Variable current{kCurrent};
  memvar::Variable minimum{kMinimum};
  memvar::Variable maximum{kMaximum};
  memvar::Variable color{kColor};

  Reading read() {
    std::array<Number, 4> numbers;
    memvar::Variable::readNumbers(std::array{&current, &minimum, &maximum, &color}, numbers);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
  }
};

struct OpenDialog {
  Scoped<XbpDialog> window;
  std::shared_ptr<XbpPresSpace> surface;
  ShownBar shown;
  Gauge gauge;
};

Opt<OpenDialog>& openDialog() {
  static auto& dialog = *new Opt<OpenDialog>;
  return dialog;
}

// The longer the operation, the smaller and more numerous the squares.
double barHeight(double maximum) {
  constexpr struct {
    double above, below, height;
  } kBands[] = {{0, 1e3, 22}, {1e3, 1e4, 20}, {1e4, 1e5, 18}, {1e5, 1e6, 16}};
  constexpr double kLowest = 14;
  for (const auto& band : kBands) {
    if (maximum > band.above && maximum < band.below) return band.height;
  }
  return kLowest;
}

Bar barOf(Size size, const Reading& reading) {
  const double range = reading.maximum.value() - reading.minimum.value();
  const double filled = range == 0 ? size.width : size.width * reading.current.value() / range;
  return {size, std::min(std::max(filled, -1.0), size.width), Color{reading.color.toInt()}};
}

ShownBar draw(XbpPresSpace& surface, const Bar& bar) {
  const auto [width, height] = bar.size;
  surface.setColor(Color::White);
  surface.fillBox({1 + bar.filled, 1}, {std::max(width, 1 + bar.filled), height});

  surface.setColor(bar.color);
  const double side = height - 2;
  double x = std::max(2.0, 2 + (width - bar.squares() * bar.pitch()) / 2);
  memvar::setPublic(kSquares, bar.squares());
  // The square into which the filled part reaches is the last one.
  for (int left = bar.squares(); left > 0 && x + side < width; --left, x += bar.pitch()) {
    surface.fillBox({x, 3}, {x + side, height - 1});
    if (x + side >= bar.filled) return {bar, x + side};
  }
  return {bar, width};
}

// Something else has painted the track, so the next step has to draw.
void forgetShownBar() {
  if (openDialog()) openDialog()->shown = {};
}

void closeDialog() {
  if (!openDialog()) return;
  discardWindowInput();
  openDialog().reset();
  setAppFocus(memvar::find(kFocus).objectOf<XbpWindow>());
  for (const char* name :
       {kDialog, kFocus, kTrack, kSquares, kColor, kCurrent, kMinimum, kMaximum}) {
    memvar::release(name);
  }
}

}  // namespace

void PROGRES1(Arguments arguments) {
  const Routine routine;
  const size_t count = arguments.size();
  const Value& title = count == 2 ? arguments[1] : count == 3 || count == 4 ? arguments[0] : NIL;
  const Value& maximum = count == 4 ? arguments[3] : count == 1 || count == 2 ? arguments[0] : NIL;
  openProgress(title.isText() ? title.asText() : kDefaultTitle,
               maximum.isNumber() ? maximum.asNumber() : kDefaultMaximum);
}

void openProgress(std::string_view title, Number maximum) {
  closeDialog();
  auto dialog = makeDialog(title, kDialogSize);
  dialog->taskList = true;
  dialog->sysMenu = false;
  dialog->border = Border::DialogFrame;
  dialog->create();
  dialog->drawingArea()->setFont("8.Helv");
  const auto track = dialog->drawingArea()->add<XbpStatic>({12, 2}, kTrackSize);
  track->on(Event::Paint, forgetShownBar);
  track->create();

  memvar::setPublic(kDialog, dialog);
  memvar::setPublic(kFocus, appFocus());
  memvar::setPublic(kTrack, track);
  memvar::setPublic(kSquares, false);
  memvar::setPublic(kColor, Color::Pink);
  memvar::setPublic(kCurrent, 1);
  memvar::setPublic(kMinimum, 1);
  memvar::setPublic(kMaximum, maximum);

  keepBusyWindowsDrawable();
  dialog->setModalState(ModalState::Application);
  dialog->show();
  setAppFocus(dialog);
  openDialog().emplace(OpenDialog{std::move(dialog), track->lockPS()});
}

bool PROGRES2(const Value& title) {
  if (openDialog() && title.isText() && !title.isEmpty())
    openDialog()->window->setTitle(title.asText());
  INCREMENT();
  return true;
}

void INCREMENT(const Value& step) {
  Opt<OpenDialog>& dialog = openDialog();
  if (!dialog) return;
  Gauge& gauge = dialog->gauge;
  Reading reading = gauge.read();
  reading.current = reading.current + (step.isNumber() ? step.asNumber() : 1);
  gauge.current.update(reading.current);

  const Bar bar = barOf({kTrackSize.width, barHeight(reading.maximum.value())}, reading);
  if (!dialog->shown.looksLike(bar)) dialog->shown = draw(*dialog->surface, bar);
}

void DISPLAYHORIZ(XbpPresSpace& surface, Size size, Opt<Array> attributes) {
  const Routine routine;
  const Bar bar = barOf(size, Gauge().read());
  draw(surface, bar);
  forgetShownBar();
  if (attributes && !attributes->empty()) (*attributes)[0] = bar.color;
}

void PROGRES3() {
  const Routine routine;
  closeDialog();
  clearTypeAhead();
}

}  // namespace kreto::messages
