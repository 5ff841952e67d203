#include "runtime/system/system_box.h"

#include <windows.h>

#include "common/error.h"
#include "common/text.h"

namespace kreto {
namespace {

HWND ownerOf(const SystemBox& box) {
  // Windows refuses a box on the default desktop that has an owner.
  if (box.style & SystemBox::kDefaultDesktop) return nullptr;
  return box.owner ? reinterpret_cast<HWND>(box.owner) : GetActiveWindow();
}

}  // namespace

SystemBox::Answer showSystemBox(const SystemBox& box) {
  const UINT type = static_cast<UINT>(box.buttons) | static_cast<UINT>(box.icon) | box.style;
  const int answer =
      MessageBoxW(ownerOf(box), toWide(box.text).c_str(), toWide(box.title).c_str(), type);
  if (answer <= 0) {
    const DWORD code = GetLastError();
    fail(Error{.description =
                   "cannot show the box \"" + box.title + "\" with the text \"" + box.text + "\"",
               .systemCode = code});
  }
  return static_cast<SystemBox::Answer>(answer);
}

}  // namespace kreto
