#include "runtime/system/system_box.h"

#include <windows.h>

#include <utility>

#include "common/error.h"
#include "common/text.h"
#include "runtime/system/blocked_windows.h"

namespace kreto {
namespace {

HWND ownerOf(const SystemBox& box) {
  // Windows refuses a box on the default desktop that has an owner.
  if (box.style & SystemBox::kDefaultDesktop) return nullptr;
  return box.owner ? reinterpret_cast<HWND>(box.owner) : GetActiveWindow();
}

// The answer, and Windows' error number for when there is none.
std::pair<int, DWORD> runModally(const SystemBox& box) {
  const UINT type = static_cast<UINT>(box.buttons) | static_cast<UINT>(box.icon) | box.style;
  const HWND owner = ownerOf(box);
  const BlockedWindows blocked(owner);
  const int answer = MessageBoxW(owner, toWide(box.text).c_str(), toWide(box.title).c_str(), type);
  return {answer, GetLastError()};
}

}  // namespace

SystemBox::Answer showSystemBox(const SystemBox& box) {
  const auto [answer, code] = runModally(box);
  if (answer <= 0) {
    fail(Error{.description =
                   "cannot show the box \"" + box.title + "\" with the text \"" + box.text + "\"",
               .systemCode = code});
  }
  return static_cast<SystemBox::Answer>(answer);
}

}  // namespace kreto
