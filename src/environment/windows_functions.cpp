#include "environment/windows_functions.h"

#include <windows.h>
// After windows.h, which it builds on.
#include <psapi.h>

#include "environment/registry_key.h"

namespace kreto::environment {
namespace {

std::intptr_t numberOf(const void* handle) { return reinterpret_cast<std::intptr_t>(handle); }

}  // namespace

long REGOPENKEYEXA(WindowsNumber key, WindowsText subKey, WindowsNumber options,
                   WindowsNumber access, NumberBuffer<std::intptr_t> opened) {
  HKEY handle = nullptr;
  const LSTATUS status = RegOpenKeyExA(registryKey(key), subKey, options, access, &handle);
  *opened.data() = numberOf(handle);
  return status;
}

long REGQUERYVALUEEXA(WindowsNumber key, WindowsText name, WindowsNumber reserved,
                      NumberBuffer<Dword> type, TextBuffer data, NumberBuffer<Dword> size) {
  *size.data() = data.limitWithTerminator(*size.data());
  return RegQueryValueExA(registryKey(key), name, reserved, type.data(),
                          data.isGiven() ? data.data<BYTE>() : nullptr, size.data());
}

long REGCLOSEKEY(WindowsNumber key) { return RegCloseKey(registryKey(key)); }

int SHOWWINDOW(WindowsNumber window, WindowsNumber command) { return ShowWindow(window, command); }

int BRINGWINDOWTOTOP(WindowsNumber window) { return BringWindowToTop(window); }

int SETFOREGROUNDWINDOW(WindowsNumber window) { return SetForegroundWindow(window); }

std::intptr_t GETFOREGROUNDWINDOW() { return numberOf(GetForegroundWindow()); }

std::intptr_t GETWINDOW(WindowsNumber window, WindowsNumber relation) {
  return numberOf(GetWindow(window, relation));
}

std::intptr_t GETLASTACTIVEPOPUP(WindowsNumber window) {
  return numberOf(GetLastActivePopup(window));
}

int ISWINDOWVISIBLE(WindowsNumber window) { return IsWindowVisible(window); }

int ISICONIC(WindowsNumber window) { return IsIconic(window); }

int GETWINDOWTEXTA(WindowsNumber window, TextBuffer title, WindowsNumber size) {
  return GetWindowTextA(window, title.data(), static_cast<int>(title.limitWithTerminator(size)));
}

Dword GETWINDOWMODULEFILENAMEA(WindowsNumber window, TextBuffer path, WindowsNumber size) {
  return GetWindowModuleFileNameA(window, path.data(), path.limitWithTerminator(size));
}

Dword GETWINDOWTHREADPROCESSID(WindowsNumber window, NumberBuffer<Dword> processId) {
  return GetWindowThreadProcessId(window, processId.data());
}

std::intptr_t OPENPROCESS(WindowsNumber access, WindowsNumber inherit, WindowsNumber processId) {
  return numberOf(OpenProcess(access, inherit, processId));
}

int CLOSEHANDLE(WindowsNumber handle) { return CloseHandle(handle); }

int ENUMPROCESSES(TextBuffer ids, WindowsNumber size, NumberBuffer<Dword> bytesFilled) {
  return EnumProcesses(ids.data<DWORD>(), ids.limit(size), bytesFilled.data());
}

int ENUMPROCESSMODULES(WindowsNumber process, TextBuffer modules, WindowsNumber size,
                       NumberBuffer<Dword> bytesNeeded) {
  return EnumProcessModules(process, modules.data<HMODULE>(), modules.limit(size),
                            bytesNeeded.data());
}

Dword GETMODULEBASENAMEW(WindowsNumber process, WindowsNumber module, TextBuffer name,
                         WindowsNumber size) {
  return GetModuleBaseNameW(process, module, name.data<wchar_t>(),
                            name.limit(size, sizeof(wchar_t)));
}

}  // namespace kreto::environment
