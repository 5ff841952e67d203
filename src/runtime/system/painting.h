#pragma once

#include <windows.h>

namespace kreto {

/// Lets the calling thread's windows paint during a wait; their input stays in the queue.
inline void paintWindows() {
  for (MSG message; PeekMessageW(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE);) {
    DispatchMessageW(&message);
  }
}

}  // namespace kreto
