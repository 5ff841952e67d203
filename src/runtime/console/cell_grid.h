#pragma once

#include <cstdint>
#include <vector>

namespace kreto::console {

/// Rows and columns count from 0, and all four edges belong to the region.
struct Region {
  int top = 0;
  int left = 0;
  int bottom = -1;
  int right = -1;

  bool isEmpty() const { return bottom < top || right < left; }
  int height() const { return bottom - top + 1; }
  int width() const { return right - left + 1; }

  Region intersection(const Region& other) const;
  /// The smallest region that holds both.
  Region including(const Region& other) const;

  friend bool operator==(const Region&, const Region&) = default;
};

/// No screen reaches this far, and no sum of a few coordinates within it overflows.
inline constexpr Region kAnywhere{-32767, -32767, 32767, 32767};

/// The colours of a cell as Windows keeps them: the letter's in the low four bits, the background's
/// in the high four, each made of blue 1, green 2, red 4 and bright 8.
using Attribute = std::uint8_t;

inline constexpr Attribute kWhiteOnBlack = 0x07;

struct Cell {
  wchar_t character = L' ';
  Attribute attribute = kWhiteOnBlack;

  friend bool operator==(Cell, Cell) = default;
};

class CellGrid {
 public:
  CellGrid(int rows, int columns)
      : bounds_{0, 0, rows - 1, columns - 1}, cells_(static_cast<size_t>(rows) * columns) {}

  const Region& bounds() const { return bounds_; }
  /// The position must lie within the bounds.
  Cell& at(int row, int column) { return cells_[row * bounds_.width() + column]; }
  Cell at(int row, int column) const { return cells_[row * bounds_.width() + column]; }

 private:
  Region bounds_;
  std::vector<Cell> cells_;
};

}  // namespace kreto::console
