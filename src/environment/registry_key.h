#pragma once

#include <windows.h>

#include <cstdint>

namespace kreto::environment {

/// The registry key that a host names by a number. Hosts write the roots as 2147483648 and up,
/// while 64-bit Windows knows them only with their sign extended.
inline HKEY registryKey(std::int64_t number) {
  return static_cast<HKEY>(LongToHandle(static_cast<std::int32_t>(number)));
}

}  // namespace kreto::environment
