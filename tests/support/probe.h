#pragma once

// What the test support and TEST_PROBE.DLL agree on. The DLL is hooked into the thread of a window
// and sets a ticket's event when the thread takes a message that carries the ticket's number.

#include <windows.h>

namespace kreto::test::probe {

/// Posted with the ticket in `wParam`. For a system box it also leaves the `BoxIcon` in the window
/// property `kIconProperty`, since only the box's own process can tell icons apart.
inline UINT message() { return RegisterWindowMessageW(L"KretoTestProbe"); }

constexpr wchar_t kIconProperty[] = L"KretoTestIcon";

inline HANDLE openEvent(ULONG_PTR ticket) {
  wchar_t name[40];
  wsprintfW(name, L"KretoTestTicket%lx", static_cast<unsigned long>(ticket));
  return CreateEventW(nullptr, TRUE, FALSE, name);
}

}  // namespace kreto::test::probe
