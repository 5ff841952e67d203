#include "runtime/system/blocked_windows.h"

#include <windows.h>

#include <algorithm>

namespace kreto {
namespace {

BOOL CALLBACK collectIfTakingInput(HWND window, LPARAM list) {
  if (IsWindowVisible(window) && IsWindowEnabled(window)) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  }
  return TRUE;
}

}  // namespace

void discardWindowInput() {
  for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_INPUT);) {
  }
}

BlockedWindows::BlockedWindows(HWND owner) : active_(GetActiveWindow()), hasOwner_(owner) {
  EnumThreadWindows(GetCurrentThreadId(), collectIfTakingInput,
                    reinterpret_cast<LPARAM>(&windows_));
  std::erase(windows_, owner);
  for (const HWND window : windows_) EnableWindow(window, FALSE);
}

BlockedWindows::~BlockedWindows() {
  if (!hasOwner_ && !windows_.empty()) discardWindowInput();
  for (const HWND window : windows_) EnableWindow(window, TRUE);
  if (std::ranges::count(windows_, active_) > 0) SetForegroundWindow(active_);
}

}  // namespace kreto
