#include "runtime/system/library.h"

#include <windows.h>

#include "common/error.h"
#include "common/text.h"
#include "runtime/system/windows_text.h"

namespace kreto {

Library::Library(std::string_view path) : path_(path) {
  module_ = LoadLibraryW(toWide(path).c_str());
  if (!module_) {
    const DWORD code = GetLastError();
    fail(Error{.description = "cannot load the library " + path_, .systemCode = code});
  }
}

Library Library::system(std::string_view fileName) {
  return Library(systemFolder() + "\\" + std::string(fileName));
}

EntryPoint Library::entryPoint(std::string_view function) const {
  std::string name(function);
  if (!GetProcAddress(static_cast<HMODULE>(module_), name.c_str())) name = upper(name);
  return find<void(Call&)>(name.c_str());
}

Value Library::call(std::string_view function, Arguments arguments) const {
  return callEntryPoint(entryPoint(function), arguments);
}

Library::AnyFunction* Library::address(const char* function) const {
  const FARPROC found = GetProcAddress(static_cast<HMODULE>(module_), function);
  if (!found) fail(path_ + " has no function " + function);
  return reinterpret_cast<AnyFunction*>(found);
}

std::string systemFolder() { return readWindowsText(GetSystemDirectoryW); }

}  // namespace kreto
