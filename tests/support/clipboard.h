/*
 * Puts UTF-16 text on the Windows clipboard, waiting while another program has it open.
 */
#pragma once

#include <windows.h>

#include <string_view>

#include "support/wait.h"

namespace kreto::test {

/// An empty text leaves the clipboard empty.
inline void putOnClipboard(std::wstring_view text) {
  waitUntil([] { return OpenClipboard(nullptr); }, "the clipboard");
  EmptyClipboard();
  if (!text.empty()) {
    // GHND zeroes the block, so the extra character ends the text.
    const HGLOBAL data = GlobalAlloc(GHND, (text.size() + 1) * sizeof(wchar_t));
    text.copy(static_cast<wchar_t*>(GlobalLock(data)), text.size());
    GlobalUnlock(data);
    // The system owns the block once it is set, so it is not freed here.
    SetClipboardData(CF_UNICODETEXT, data);
  }
  CloseClipboard();
}

}  // namespace kreto::test
