#pragma once

#include <string>

#include "resources/pictures.h"
#include "runtime/gui/resource.h"

struct HICON__;

namespace kreto::gui {

enum class SystemPointer { Normal = 0, Arrow = 1, Wait = 3 };

/// A mouse pointer. One that cannot be loaded shows as the system's hand.
struct Pointer {
  Pointer(SystemPointer system = SystemPointer::Normal) : number(static_cast<int>(system)) {}
  Pointer(LibraryPointer own) : Pointer(kLibraryFile, static_cast<int>(own)) {}
  Pointer(std::string_view module, int number) : module(module), number(number) {}

  /// What the package shows over everything that can be clicked.
  static Pointer clickable() { return {kUserLibraryFile, 114}; }

  /// Null for the normal pointer, which is the window's own.
  HICON__* load() const;

  friend bool operator==(const Pointer&, const Pointer&) = default;

  /// The file that holds the resource; empty for a system pointer.
  std::string module;
  int number;
};

}  // namespace kreto::gui
