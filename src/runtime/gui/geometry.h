#pragma once

// Pixels, measured from the lower-left corner of the parent, with y growing upwards. Fractions are
// kept until something is placed or drawn, and are then rounded down.

#include <cmath>

#include "common/convert.h"

namespace kreto::gui {

struct Point {
  double x = 0;
  double y = 0;

  friend bool operator==(Point, Point) = default;
  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
};

struct Size {
  double width = 0;
  double height = 0;

  friend bool operator==(Size, Size) = default;
};

/// The position that centres `size` in `reference`, cut toward zero.
inline Point centered(Size size, Size reference) {
  return {std::trunc((reference.width - size.width) / 2),
          std::trunc((reference.height - size.height) / 2)};
}

/// A host writes a point or a size as an array of two numbers.
template <class Pair>
struct ConvertPair {
  static std::string expected() { return "an array of two numbers"; }
  static bool accepts(const Value& value) {
    if (!value.isArray()) return false;
    const Array array = value.asArray();
    return array.size() >= 2 && array[0].isNumber() && array[1].isNumber();
  }
  static Pair from(const Value& value) {
    const Array array = value.asArray();
    return {array[0].asNumber().value(), array[1].asNumber().value()};
  }
  static Value toValue(Pair pair) {
    const auto [first, second] = pair;
    return Array{first, second};
  }
};

}  // namespace kreto::gui

template <>
struct kreto::Convert<kreto::gui::Point> : kreto::gui::ConvertPair<kreto::gui::Point> {};

template <>
struct kreto::Convert<kreto::gui::Size> : kreto::gui::ConvertPair<kreto::gui::Size> {};
