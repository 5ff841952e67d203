#pragma once

#include <string>
#include <string_view>

#include "common/entry_point.h"

namespace kreto {

/// A DLL. It stays loaded until the program ends, because the blocks, objects and windows that it
/// makes carry its code with them. A library or function that is not there is a run-time error.
class Library {
 public:
  explicit Library(std::string_view path);

  /// A library of Windows itself, loaded from the system folder only.
  static Library system(std::string_view fileName);

  template <class F>
  F* find(const char* function) const {
    return reinterpret_cast<F*>(address(function));
  }

  /// A function of the signature that all exports have, under this name or the same in capitals.
  EntryPoint entryPoint(std::string_view function) const;
  Value call(std::string_view function, Arguments arguments) const;

 private:
  using AnyFunction = void();

  AnyFunction* address(const char* function) const;

  std::string path_;
  void* module_ = nullptr;
};

/// The folder of Windows' own libraries and programs.
std::string systemFolder();

}  // namespace kreto

/// A Windows function that start-up should not pay for, bound once on its first use:
/// `KRETO_LAZY("shell32.dll", ShellExecuteW)(...)`.
#define KRETO_LAZY(LIBRARY, FUNCTION)                                            \
  ([] {                                                                          \
    static auto* const bound =                                                   \
        ::kreto::Library::system(LIBRARY).find<decltype(::FUNCTION)>(#FUNCTION); \
    return bound;                                                                \
  }())
