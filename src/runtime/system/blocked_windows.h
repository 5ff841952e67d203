#pragma once

#include <vector>

struct HWND__;

namespace kreto {

/// Throws away the keys and clicks that wait for the calling thread. Windows asks whether a window
/// is blocked only when its thread reads them, so a thread that was busy calls this before it lets
/// its windows take input again.
void discardWindowInput();

/// Makes a dialog of Windows modal for all visible windows of the calling thread while this lives.
/// The one that was active becomes active again.
class BlockedWindows {
 public:
  /// Windows blocks the dialog's `owner` itself. A dialog without one may be run by another
  /// process, while this thread reads no input.
  explicit BlockedWindows(HWND__* owner);
  ~BlockedWindows();
  BlockedWindows(const BlockedWindows&) = delete;
  BlockedWindows& operator=(const BlockedWindows&) = delete;

 private:
  HWND__* const active_;
  const bool hasOwner_;
  std::vector<HWND__*> windows_;
};

}  // namespace kreto
