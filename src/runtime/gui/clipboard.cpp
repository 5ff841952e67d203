#include "runtime/gui/clipboard.h"

#include <windows.h>

#include "common/scope_exit.h"
#include "common/text.h"

namespace kreto::gui {
namespace {

constexpr int kOpenAttempts = 10;
constexpr DWORD kPauseMilliseconds = 20;

bool openClipboard() {
  for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
    if (OpenClipboard(nullptr)) return true;
    Sleep(kPauseMilliseconds);
  }
  return false;
}

}  // namespace

XbpClipboard::XbpClipboard() : isOpen_(openClipboard()) {}

XbpClipboard::~XbpClipboard() {
  if (isOpen_) CloseClipboard();
}

Opt<std::string> XbpClipboard::text() const {
  const HANDLE data = isOpen_ ? GetClipboardData(CF_UNICODETEXT) : nullptr;
  const auto* const letters = static_cast<const wchar_t*>(data ? GlobalLock(data) : nullptr);
  if (!letters) return {};
  const ScopeExit unlock([&] { GlobalUnlock(data); });
  // Another program wrote it, so the closing zero may be missing.
  const size_t length = wcsnlen(letters, GlobalSize(data) / sizeof(wchar_t));
  return length > 0 ? fromWide({letters, length}) : Opt<std::string>();
}

}  // namespace kreto::gui
