#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace kreto {

template <auto kClose>
struct CloseWith {
  template <class Handle>
  void operator()(Handle handle) const {
    kClose(handle);
  }
};

/// Owns a Windows handle and closes it: `Owned<HFONT, DeleteObject>`.
template <class Handle, auto kClose>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, CloseWith<kClose>>;

using OwnedHandle = Owned<HANDLE, CloseHandle>;

/// Empty for both of the values by which Windows says "no handle".
inline OwnedHandle own(HANDLE handle) {
  return OwnedHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

}  // namespace kreto
