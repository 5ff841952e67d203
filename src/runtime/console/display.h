#pragma once

#include <memory>

#include "runtime/console/cell_grid.h"

namespace kreto::console {

/// The least that a text screen has.
inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;

enum class CursorShape { Off, Underline, HalfBlock, Block };

/// Where a `Screen` is shown: the console, or a window that paints cells.
class Display {
 public:
  virtual ~Display() = default;

  /// All that it shows now.
  virtual CellGrid read() = 0;
  virtual void show(const CellGrid& cells, const Region& changed) = 0;
  virtual void setCursorShape(CursorShape shape) = 0;
  virtual void moveCursor(int row, int column) = 0;
};

/// The program's console; one is opened if it has none, and a refusal is a run-time error. From now
/// on Ctrl+C and Ctrl+Break interrupt the program only while `Switches::cancelKey` is on.
std::unique_ptr<Display> openConsole();

}  // namespace kreto::console
