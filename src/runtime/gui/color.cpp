#include "runtime/gui/color.h"

#include <utility>

#include "runtime/gui/native.h"

namespace kreto::gui {
namespace {

constexpr std::pair<Color, Color> kPalette[] = {
    {Color::White, rgb(255, 255, 255)},    {Color::Black, rgb(0, 0, 0)},
    {Color::Blue, rgb(0, 0, 255)},         {Color::Red, rgb(255, 0, 0)},
    {Color::Pink, rgb(255, 0, 255)},       {Color::Green, rgb(0, 255, 0)},
    {Color::Cyan, rgb(0, 255, 255)},       {Color::Yellow, rgb(255, 255, 0)},
    {Color::DarkGray, rgb(128, 128, 128)}, {Color::DarkBlue, rgb(0, 0, 128)},
    {Color::DarkRed, rgb(128, 0, 0)},      {Color::DarkPink, rgb(128, 0, 128)},
    {Color::DarkGreen, rgb(0, 128, 0)},    {Color::DarkCyan, rgb(0, 128, 128)},
    {Color::Brown, rgb(128, 128, 0)},      {Color::PaleGray, rgb(192, 192, 192)},
};

int schemeIndex(Color color) {
  if (color == Color::Background || color == Color::ButtonFace) return COLOR_BTNFACE;
  return color == Color::ButtonText ? COLOR_BTNTEXT : COLOR_WINDOWTEXT;
}

}  // namespace

Color resolve(Color color) {
  if (static_cast<int>(color) / kRgbMark == 1) return color;
  for (const auto& [entry, mixed] : kPalette) {
    if (entry == color) return mixed;
  }
  const COLORREF scheme = GetSysColor(schemeIndex(color));
  return rgb(GetRValue(scheme), GetGValue(scheme), GetBValue(scheme));
}

}  // namespace kreto::gui
