#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/console/color.h"
#include "runtime/console/display.h"
#include "runtime/console/symbols.h"

namespace kreto::console {

/// A text screen of at least 25 rows and 80 columns, for one thread at a time. It draws into a
/// buffer and hands its display only what has changed. Whatever lies outside it is clipped.
class Screen {
 public:
  explicit Screen(std::unique_ptr<Display> display);

  const Region& bounds() const { return cells_.bounds(); }

  /// The colour string that drawing uses, as it was given; see `Colors`.
  const std::string& color() const { return color_; }
  void setColor(std::string color);
  const Colors& colors() const { return colors_; }

  /// The cursor ends up after what was written.
  void write(int row, int column, std::string_view text) { write(row, column, text, colors_.text); }
  void write(int row, int column, std::string_view text, Attribute attribute);
  void writeSymbol(int row, int column, Symbol symbol, int count = 1);
  /// The cursor goes to the top left corner of the region.
  void clear(const Region& region);
  /// Leaves the inside as it is.
  void drawFrame(const Region& region, const Frame& frame);

  /// The characters and colours of a region, or of everything, as a text that `restore` puts back
  /// in the same place. Any other text is a run-time error there.
  std::string save(const Region& region);
  std::string save();
  void restore(std::string_view saved);

  int row() const { return row_; }
  int column() const { return column_; }
  void moveCursor(int row, int column);
  CursorShape cursorShape() const { return cursorShape_; }
  void setCursorShape(CursorShape shape);
  void showCursor(bool on) { setCursorShape(on ? CursorShape::Underline : CursorShape::Off); }

  /// What is drawn while this lives reaches the display in one piece at its end.
  class Batch {
   public:
    explicit Batch(Screen& screen) : screen_(screen) { ++screen_.batches_; }
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Screen& screen_;
  };

 private:
  void put(int row, int column, Cell cell);
  void fill(const Region& region, wchar_t character);
  void showChanges();
  /// Takes in what the program printed past this class, and a new size of the window.
  void catchUp();

  std::unique_ptr<Display> display_;
  CellGrid cells_;
  Region changed_;
  int batches_ = 0;
  std::string color_;
  Colors colors_ = Colors::parse("");
  int row_ = 0;
  int column_ = 0;
  bool cursorMoved_ = false;
  CursorShape cursorShape_ = CursorShape::Underline;
};

/// The screen that text-mode routines draw on: the console, which is opened on first use.
Screen& screen();

/// Puts the colour back when it ends.
class ColorScope {
 public:
  ColorScope() = default;
  explicit ColorScope(std::string color) { screen().setColor(std::move(color)); }
  ~ColorScope() { screen().setColor(saved_); }
  ColorScope(const ColorScope&) = delete;
  ColorScope& operator=(const ColorScope&) = delete;

  const std::string& saved() const { return saved_; }

 private:
  std::string saved_ = screen().color();
};

/// Puts the whole screen and the colour back when it ends.
class ScreenScope {
 public:
  ScreenScope() = default;
  ~ScreenScope() { screen().restore(saved_); }

 private:
  ColorScope color_;
  std::string saved_ = screen().save();
};

}  // namespace kreto::console
