#pragma once

#include <source_location>
#include <string>
#include <vector>

#include "support/window.h"

namespace kreto::test {

/// The console of this process, read through Windows alone. Rows and columns count from 0.
struct Console {
  struct Cursor {
    int row = 0;
    int column = 0;
    /// The percentage of the cell that it fills; 0 when it is off.
    int size = 0;
    bool operator==(const Cursor&) const = default;
  };

  /// Gives this process a new console of 80 columns.
  static void open(int rows = 25);
  /// Shares the console of a program, such as "NALOG.EXE", as soon as that runs.
  static void attachTo(const std::string& program);
  /// Lets the shared console close with its program.
  static void detach();

  /// Takes real keys.
  static Window window();

  /// The letter's colour in the low hexadecimal digit, the background's in the high one.
  static int color(int row, int column);
  static Cursor cursor();
  /// The character and the colour of every cell.
  static std::vector<std::pair<wchar_t, int>> cells();

  /// Fails the test unless `text` stands at this place. GoogleTest's own macros cannot take a
  /// literal with frame characters, which code page 1250 lacks.
  static void expect(int row, int column, const std::wstring& text,
                     std::source_location where = std::source_location::current());
  /// Waits until `text` stands at this place, and gives the console's window.
  static Window waitFor(int row, int column, const std::wstring& text,
                        std::source_location where = std::source_location::current());
};

}  // namespace kreto::test
