#pragma once

// Where the window parts meet Windows. Only the sources of this folder include it.

#include <windows.h>

#include <string>
#include <string_view>

#include "runtime/gui/color.h"
#include "runtime/gui/geometry.h"

namespace kreto::gui {

/// What a part's window is made from.
struct NativeStyle {
  /// A control class of Windows; null for a plain window.
  const wchar_t* className = nullptr;
  DWORD style = 0;
  DWORD extendedStyle = 0;
  /// Of a window on the desktop.
  HWND owner = nullptr;
};

struct NativeMessage {
  UINT id;
  WPARAM wParam;
  LPARAM lParam;

  /// Where a mouse message happened, within the window.
  POINT mouse() const {
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  }
};

/// A device context that is open for drawing.
struct Canvas {
  HDC context;
  /// In the device's pixels.
  int height;
  /// The device's pixels to one unit of the presentation space.
  Size scale{1, 1};

  POINT toDevice(Point point) const;
};

/// Rounded down, and held within what Windows takes as a coordinate.
int pixels(double length);
Size sizeOf(const RECT& rectangle);

COLORREF toNative(Color color);
void fillRectangle(HDC context, const RECT& rectangle, Color color);

/// The module that holds resources: the host program for an empty name, else the library of that
/// file name. Null when there is none.
HMODULE resourceModule(std::string_view fileName);
/// A number that no resource can have gives a name that none has.
const wchar_t* resourceName(int number);

}  // namespace kreto::gui
