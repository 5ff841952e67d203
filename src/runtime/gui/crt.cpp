#include "runtime/gui/crt.h"

#include "common/scope_exit.h"
#include "runtime/gui/native.h"
#include "runtime/gui/part_class.h"

namespace kreto::gui {
namespace {

using console::Region;

/// How much of its cell the cursor fills, in the order of `CursorShape`.
constexpr double kCursorHeights[] = {0, 0.15, 0.5, 1};

/// From the four low bits of an attribute.
Color colorOf(unsigned bits) {
  constexpr unsigned kBlue = 1, kGreen = 2, kRed = 4, kBright = 8;
  constexpr int kNormalLevel = 0xAA, kBrightLevel = 0x55;
  const auto level = [&](unsigned bit) {
    return (bits & bit ? kNormalLevel : 0) + (bits & kBright ? kBrightLevel : 0);
  };
  return rgb(level(kRed), level(kGreen), level(kBlue));
}

RECT rectangleOf(const Region& region, Size cell) {
  return {pixels(region.left * cell.width), pixels(region.top * cell.height),
          pixels((region.right + 1) * cell.width), pixels((region.bottom + 1) * cell.height)};
}

}  // namespace

class XbpCrt::WindowDisplay final : public console::Display {
 public:
  explicit WindowDisplay(XbpCrt& window) : window_(window) {}

  console::CellGrid read() override { return window_.cells_; }

  void show(const console::CellGrid& cells, const Region& changed) override {
    window_.cells_ = cells;
    window_.invalidate(changed);
    window_.update();
  }

  void setCursorShape(console::CursorShape shape) override {
    window_.cursorShape_ = shape;
    window_.invalidate(window_.cursor_);
  }

  void moveCursor(int row, int column) override {
    window_.invalidate(std::exchange(window_.cursor_, {row, column, row, column}));
    window_.invalidate(window_.cursor_);
  }

 private:
  XbpCrt& window_;
};

XbpCrt::XbpCrt() : screen_(std::make_unique<WindowDisplay>(*this)) {}

void XbpCrt::created() {
  Frame::created();
  const FontStyle style = FontStyle::parse(screenFont);
  cellFont_ = realize(style);
  const auto space = lockPS();
  space->setFont(style);
  cellSize_ = space->textBox("W").size();
  if (XbpWindow::currentSize() != Size()) return;
  const Point corner = XbpWindow::currentPos();
  setSize(frameSizeFor(sizeOf(rectangleOf(cells_.bounds(), cellSize_))));
  setPos(corner);
}

void XbpCrt::destroyed() {
  Frame::destroyed();
  cellFont_.reset();
}

void XbpCrt::invalidate(const Region& region) const {
  const RECT area = rectangleOf(region, cellSize_);
  if (isCreated()) InvalidateRect(handle(), &area, FALSE);
}

void XbpCrt::paintScreen() {
  PAINTSTRUCT painting;
  const HDC context = BeginPaint(handle(), &painting);
  const ScopeExit finish([&, usualFont = SelectObject(context, cellFont_.get())] {
    SelectObject(context, usualFont);
    EndPaint(handle(), &painting);
  });
  for (int row = 0; row < console::kRows; ++row) {
    for (int column = 0; column < console::kColumns; ++column) {
      RECT area = rectangleOf({row, column, row, column}, cellSize_);
      if (RECT common; !IntersectRect(&common, &area, &painting.rcPaint)) continue;
      const console::Cell cell = cells_.at(row, column);
      SetTextColor(context, toNative(colorOf(cell.attribute)));
      SetBkColor(context, toNative(colorOf(cell.attribute >> 4)));
      ExtTextOutW(context, area.left, area.top, ETO_OPAQUE | ETO_CLIPPED, &area, &cell.character, 1,
                  nullptr);
    }
  }
  if (GetFocus() != handle()) return;
  RECT cursor = rectangleOf(cursor_, cellSize_);
  cursor.top =
      cursor.bottom - pixels(cellSize_.height * kCursorHeights[static_cast<size_t>(cursorShape_)]);
  InvertRect(context, &cursor);
}

std::intptr_t XbpCrt::handleMessage(const NativeMessage& message) {
  if (message.id == WM_SETFOCUS || message.id == WM_KILLFOCUS) invalidate(cursor_);
  if (message.id != WM_PAINT) return Frame::handleMessage(message);
  paintScreen();
  return 0;
}

const Class& XbpCrt::staticClass() {
  static const Class& table =
      partClass<XbpCrt>("XbpCrt", Frame::staticClass()).variable("screenFont", &XbpCrt::screenFont);
  return table;
}

}  // namespace kreto::gui
