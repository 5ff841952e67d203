#include "runtime/gui/native.h"

#include <algorithm>
#include <mutex>

#include "common/name_map.h"
#include "common/text.h"

namespace kreto::gui {

POINT Canvas::toDevice(Point point) const {
  return {pixels(point.x * scale.width), height - pixels(point.y * scale.height)};
}

int pixels(double length) {
  constexpr double kLimit = 32000;
  return std::isnan(length) ? 0 : static_cast<int>(std::floor(std::clamp(length, -kLimit, kLimit)));
}

Size sizeOf(const RECT& rectangle) {
  return {static_cast<double>(rectangle.right - rectangle.left),
          static_cast<double>(rectangle.bottom - rectangle.top)};
}

COLORREF toNative(Color color) {
  const int mixed = static_cast<int>(resolve(color));
  return RGB(mixed >> 16 & 0xFF, mixed >> 8 & 0xFF, mixed & 0xFF);
}

void fillRectangle(HDC context, const RECT& rectangle, Color color) {
  SetDCBrushColor(context, toNative(color));
  FillRect(context, &rectangle, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

HMODULE resourceModule(std::string_view fileName) {
  if (fileName.empty()) return GetModuleHandleW(nullptr);
  const std::wstring name = toWide(fileName);
  if (const HMODULE loaded = GetModuleHandleW(name.c_str())) return loaded;

  // Kept open, since Windows shares a pointer only for as long as its module is there.
  struct Opened {
    std::mutex mutex;
    NameMap<HMODULE> modules;
  };
  static auto& opened = *new Opened;
  const std::scoped_lock lock(opened.mutex);
  HMODULE& module = opened.modules[std::string(fileName)];
  if (!module) module = LoadLibraryExW(name.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  return module;
}

const wchar_t* resourceName(int number) {
  return number > 0 && std::in_range<WORD>(number) ? MAKEINTRESOURCEW(number) : L"?";
}

}  // namespace kreto::gui
