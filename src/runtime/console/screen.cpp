#include "runtime/console/screen.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "common/error.h"

namespace kreto::console {
namespace {

// A saved screen is the bytes of its `Region`, then those of each cell's character and attribute.
constexpr size_t kSavedCellSize = sizeof(Cell::character) + sizeof(Cell::attribute);

template <class T>
void append(std::string& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
T take(std::string_view& bytes) {
  T value;
  std::memcpy(&value, bytes.data(), sizeof value);
  bytes.remove_prefix(sizeof value);
  return value;
}

bool isSavedScreen(std::string_view saved) {
  if (saved.size() < sizeof(Region)) return false;
  const auto region = take<Region>(saved);
  const Region possible = region.intersection({0, 0, kAnywhere.bottom, kAnywhere.right});
  const auto cells = static_cast<std::uint64_t>(possible.height()) * possible.width();
  return region == possible && saved.size() == cells * kSavedCellSize;
}

/// The column after `count` characters written from `column`.
int columnAfter(int column, std::int64_t count) {
  return static_cast<int>(
      std::clamp<std::int64_t>(column + count, kAnywhere.left, kAnywhere.right));
}

}  // namespace

Screen::Screen(std::unique_ptr<Display> display)
    : display_(std::move(display)), cells_(display_->read()) {
  display_->setCursorShape(cursorShape_);
}

void Screen::setColor(std::string color) {
  colors_ = Colors::parse(color);
  color_ = std::move(color);
}

void Screen::write(int row, int column, std::string_view text, Attribute attribute) {
  const Batch batch(*this);
  const int end = columnAfter(column, std::ssize(text));
  const Region visible = bounds().intersection({row, column, row, end - 1});
  for (int at = visible.left; at <= visible.right; ++at) {
    put(row, at, {shapeOfLetter(text[at - column]), attribute});
  }
  moveCursor(row, end);
}

void Screen::writeSymbol(int row, int column, Symbol symbol, int count) {
  const Batch batch(*this);
  const int end = columnAfter(column, std::max(count, 0));
  fill({row, column, row, end - 1}, shapeOfSymbol(symbol));
  moveCursor(row, end);
}

void Screen::clear(const Region& region) {
  const Batch batch(*this);
  catchUp();
  fill(region, L' ');
  moveCursor(region.top, region.left);
}

void Screen::drawFrame(const Region& region, const Frame& frame) {
  if (region.isEmpty()) return;
  const Batch batch(*this);
  const auto [top, left, bottom, right] = region;
  const Region parts[] = {{top, left, top, left},         {top, left, top, right},
                          {top, right, top, right},       {top, right, bottom, right},
                          {bottom, right, bottom, right}, {bottom, left, bottom, right},
                          {bottom, left, bottom, left},   {top, left, bottom, left}};
  // The sides first, then the corners over their ends.
  for (const size_t part : {1, 3, 5, 7, 0, 2, 4, 6}) fill(parts[part], shapeOfSymbol(frame[part]));
}

std::string Screen::save(const Region& region) {
  catchUp();
  const Region visible = bounds().intersection(region);
  std::string saved;
  append(saved, visible);
  for (int row = visible.top; row <= visible.bottom; ++row) {
    for (int column = visible.left; column <= visible.right; ++column) {
      append(saved, cells_.at(row, column).character);
      append(saved, cells_.at(row, column).attribute);
    }
  }
  return saved;
}

std::string Screen::save() { return save(kAnywhere); }

void Screen::restore(std::string_view saved) {
  if (!isSavedScreen(saved)) fail("the text is no saved screen");
  const Batch batch(*this);
  catchUp();
  const auto region = take<Region>(saved);
  for (int row = region.top; row <= region.bottom; ++row) {
    for (int column = region.left; column <= region.right; ++column) {
      const Cell cell{take<wchar_t>(saved), take<Attribute>(saved)};
      if (row <= bounds().bottom && column <= bounds().right) put(row, column, cell);
    }
  }
}

void Screen::moveCursor(int row, int column) {
  const Batch batch(*this);
  row_ = row;
  column_ = column;
  cursorMoved_ = true;
}

void Screen::setCursorShape(CursorShape shape) {
  if (shape == cursorShape_) return;
  const Batch batch(*this);
  cursorShape_ = shape;
  display_->setCursorShape(shape);
}

Screen::Batch::~Batch() {
  if (--screen_.batches_ == 0) screen_.showChanges();
}

void Screen::put(int row, int column, Cell cell) {
  if (std::exchange(cells_.at(row, column), cell) == cell) return;
  changed_ = changed_.including({row, column, row, column});
}

void Screen::fill(const Region& region, wchar_t character) {
  const Region visible = bounds().intersection(region);
  for (int row = visible.top; row <= visible.bottom; ++row) {
    for (int column = visible.left; column <= visible.right; ++column) {
      put(row, column, {character, colors_.text});
    }
  }
}

void Screen::showChanges() {
  if (!changed_.isEmpty()) display_->show(cells_, std::exchange(changed_, {}));
  // Moving a cursor that nobody sees would double the cost of each write.
  if (cursorShape_ != CursorShape::Off && std::exchange(cursorMoved_, false)) {
    display_->moveCursor(std::clamp(row_, 0, bounds().bottom),
                         std::clamp(column_, 0, bounds().right));
  }
}

void Screen::catchUp() {
  showChanges();
  cells_ = display_->read();
}

Screen& screen() {
  static auto& console = *new Screen(openConsole());
  return console;
}

}  // namespace kreto::console
