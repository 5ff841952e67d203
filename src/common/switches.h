#pragma once

#include <atomic>

namespace kreto {

/// The process-wide switches of keyboard input.
struct Switches {
  /// Text-mode input shows its insert indicator and notices on the top row.
  std::atomic<bool> scoreboard = true;
  /// A full input field waits for Enter instead of moving on by itself.
  std::atomic<bool> confirm = false;
  /// The cancel key interrupts the program.
  std::atomic<bool> cancelKey = true;
  /// Typing inserts instead of overwriting, in every input field and edit control.
  std::atomic<bool> insertMode = false;
};

Switches& switches();

}  // namespace kreto
