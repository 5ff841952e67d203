#pragma once

#include <windows.h>

#include <string>

#include "common/text.h"

namespace kreto {

/// The text of a Windows function that fills a buffer: `read(buffer, capacity)` gives the length of
/// the text, or at least `capacity` when the text does not fit.
template <class Read>
std::string readWindowsText(Read read) {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const size_t length = read(buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length < buffer.size()) return fromWide({buffer.data(), length});
    buffer.resize(2 * length);
  }
}

}  // namespace kreto
