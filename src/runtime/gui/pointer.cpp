#include "runtime/gui/pointer.h"

#include "runtime/gui/native.h"

namespace kreto::gui {

HICON__* Pointer::load() const {
  if (*this == SystemPointer::Normal) return nullptr;
  if (module.empty())
    return LoadCursorW(nullptr, *this == SystemPointer::Wait ? IDC_WAIT : IDC_ARROW);
  const HMODULE holder = resourceModule(module);
  const HCURSOR loaded = holder ? LoadCursorW(holder, resourceName(number)) : nullptr;
  return loaded ? loaded : LoadCursorW(nullptr, IDC_HAND);
}

}  // namespace kreto::gui
