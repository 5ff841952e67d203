#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kreto {

/// A visible top-level window that has a title.
struct Task {
  std::intptr_t window = 0;
  std::string programFileName;
  std::string title;
};

/// The tasks of the caller's desktop from front to back, without the caller's own console and
/// without those of programs that run for another user or with higher rights.
std::vector<Task> runningTasks();

/// Restores the task's window, or the pop-up that it last showed, and lets the user work in it.
/// Windows may refuse.
void bringToFront(const Task& task);

}  // namespace kreto
