#pragma once

#include "runtime/gui/native.h"
#include "runtime/gui/window.h"

namespace kreto::gui {

/// Null for the desktop and for a part that is not created.
inline HWND windowOf(const XbpWindow& part) { return reinterpret_cast<HWND>(part.getHWND()); }

/// Leads the messages of Windows to the parts.
struct WindowProcedure {
  /// The message by which another thread asks a part to take the focus.
  static constexpr UINT kTakeFocus = WM_APP;

  /// The class of the windows that are no controls of Windows.
  static const wchar_t* plainClass();

  /// From now on the part gets the messages of its window, until that is destroyed.
  static void connect(const Part& part);
  /// Null for a window that is no part.
  static Part partOf(HWND window);
  /// Windows has given the part the focus.
  static void noteFocus(const Part& part);

 private:
  static LRESULT CALLBACK receive(HWND window, UINT id, WPARAM wParam, LPARAM lParam);
};

}  // namespace kreto::gui
