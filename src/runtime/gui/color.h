#pragma once

#include <cstdint>

namespace kreto::gui {

/// A colour of the standard palette, one of the user's colour scheme, or one made by `rgb`. Any
/// other number shows as `Neutral`.
enum class Color : int {
  ButtonText = -58,
  ButtonFace = -40,
  White = -2,
  Black = -1,
  /// What an empty dialog shows.
  Background = 0,
  Blue,
  Red,
  Pink,
  Green,
  Cyan,
  Yellow,
  /// The colour of ordinary text.
  Neutral,
  DarkGray,
  DarkBlue,
  DarkRed,
  DarkPink,
  DarkGreen,
  DarkCyan,
  Brown,
  PaleGray,
};

/// Tells a mixed colour from a palette number.
inline constexpr int kRgbMark = 0x1000000;

constexpr Color rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return Color{kRgbMark | red << 16 | green << 8 | blue};
}

/// The colour as `rgb` would make it.
Color resolve(Color color);

}  // namespace kreto::gui
