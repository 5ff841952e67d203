#pragma once

// The one translation of what Windows reports about the keyboard into a `Key`. A press yields one
// key: modifiers on their own, releases and characters outside the code page are `Key::None`.
// Alt with a character is `Key::Alt` and its capital; Ctrl+Backspace is `Key::Ctrl` and code 127.

#include <windows.h>

#include "common/key.h"

namespace kreto {

/// For the window message that this thread took last. A key that types a character is reported by
/// its WM_CHAR or WM_SYSCHAR, any other by its WM_KEYDOWN or WM_SYSKEYDOWN.
Key keyOfMessage(UINT message, WPARAM wParam);

Key keyOfConsoleEvent(const KEY_EVENT_RECORD& event);

}  // namespace kreto
