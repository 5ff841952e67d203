#pragma once

// The Windows profile functions under their own names in capitals, with Windows' arguments and
// result. 0 or NIL stands for "none"; a buffer is a text passed by reference.

#include "runtime/system/windows_arguments.h"

namespace kreto::settings {

/// Reads the names of all sections, each ended by a NUL; gives the count of characters.
Dword GETPRIVATEPROFILESECTIONNAMESA(TextBuffer names, WindowsNumber size, WindowsText file);

/// Reads the lines of a section, each ended by a NUL; gives the count of characters.
Dword GETPRIVATEPROFILESECTIONA(WindowsText section, TextBuffer lines, WindowsNumber size,
                                WindowsText file);

/// Reads a value, or with no key the names of the section's keys; gives the count of characters.
Dword GETPRIVATEPROFILESTRINGA(WindowsText section, WindowsText key, WindowsText fallback,
                               TextBuffer value, WindowsNumber size, WindowsText file);

/// A value as a whole number, or `fallback` for a missing key.
int GETPRIVATEPROFILEINTA(WindowsText section, WindowsText key, WindowsNumber fallback,
                          WindowsText file);

/// Sets a key; with no value removes it, with no key removes the section. Not 0 on success. It
/// writes in the writers' turn of the file, as `TIniFile` does, and gives 0 when the turn does not
/// come.
int WRITEPRIVATEPROFILESTRINGA(WindowsText section, WindowsText key, WindowsText value,
                               WindowsText file);

}  // namespace kreto::settings
