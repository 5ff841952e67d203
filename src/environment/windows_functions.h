#pragma once

// Windows functions under their own names in capitals, with Windows' arguments and result. Handles
// are numbers. What Windows writes reaches a variable that was passed by reference, and never goes
// beyond the length of a text.

#include <cstdint>

#include "runtime/system/windows_arguments.h"

namespace kreto::environment {

/// Opens a registry key into `opened`; 0 or a Windows error code.
long REGOPENKEYEXA(WindowsNumber key, WindowsText subKey, WindowsNumber options,
                   WindowsNumber access, NumberBuffer<std::intptr_t> opened);
/// Reads a value of a registry key, or only its size when `data` is 0; 0 or a Windows error code.
long REGQUERYVALUEEXA(WindowsNumber key, WindowsText name, WindowsNumber reserved,
                      NumberBuffer<Dword> type, TextBuffer data, NumberBuffer<Dword> size);
/// Closes a registry key; 0 on success.
long REGCLOSEKEY(WindowsNumber key);

/// Shows, hides or restores a window; not 0 when it was visible before.
int SHOWWINDOW(WindowsNumber window, WindowsNumber command);
/// Raises a window; not 0 on success.
int BRINGWINDOWTOTOP(WindowsNumber window);
/// Makes a window the one that the user works in; not 0 on success.
int SETFOREGROUNDWINDOW(WindowsNumber window);
/// The window that the user works in.
std::intptr_t GETFOREGROUNDWINDOW();
/// The window that stands in this relation to `window`, or 0.
std::intptr_t GETWINDOW(WindowsNumber window, WindowsNumber relation);
/// The pop-up of `window` that was active last, or `window` itself.
std::intptr_t GETLASTACTIVEPOPUP(WindowsNumber window);
/// 1 for a visible window, else 0.
int ISWINDOWVISIBLE(WindowsNumber window);
/// Not 0 for a minimised window.
int ISICONIC(WindowsNumber window);
/// Reads a window's title and gives its length.
int GETWINDOWTEXTA(WindowsNumber window, TextBuffer title, WindowsNumber size);
/// Reads the path of the module that a window belongs to and gives its length.
Dword GETWINDOWMODULEFILENAMEA(WindowsNumber window, TextBuffer path, WindowsNumber size);
/// The thread that made a window; `processId` receives its process.
Dword GETWINDOWTHREADPROCESSID(WindowsNumber window, NumberBuffer<Dword> processId);

/// A handle of a process, or 0.
std::intptr_t OPENPROCESS(WindowsNumber access, WindowsNumber inherit, WindowsNumber processId);
/// Closes a handle; not 0 on success.
int CLOSEHANDLE(WindowsNumber handle);
/// Lists the ids of all processes, four bytes each; not 0 on success.
int ENUMPROCESSES(TextBuffer ids, WindowsNumber size, NumberBuffer<Dword> bytesFilled);
/// Lists the module handles of a process, each the size of a pointer; not 0 on success.
int ENUMPROCESSMODULES(WindowsNumber process, TextBuffer modules, WindowsNumber size,
                       NumberBuffer<Dword> bytesNeeded);
/// Reads a module's file name in UTF-16 and gives its length; both count two-byte characters.
Dword GETMODULEBASENAMEW(WindowsNumber process, WindowsNumber module, TextBuffer name,
                         WindowsNumber size);

}  // namespace kreto::environment
