#pragma once

// Frames and symbols are bytes with the shapes of code page 437, while texts are code page 1250:
// byte 200 is a corner here and "Č" there.

#include <array>
#include <cstdint>

namespace kreto::console {

using Symbol = std::uint8_t;

inline constexpr Symbol kLeftPointer = 17;
inline constexpr Symbol kHorizontalLine = 196;
inline constexpr Symbol kLowerRightCorner = 217;
inline constexpr Symbol kFullBlock = 219;

/// Clockwise from the top left corner: corner, side, corner, side and so on.
using Frame = std::array<Symbol, 8>;

inline constexpr Frame kSingleFrame = {218, 196, 191, 179, 217, 196, 192, 179};
inline constexpr Frame kDoubleFrame = {201, 205, 187, 186, 188, 205, 200, 186};
/// Double lines at the top and the bottom, single ones at the sides.
inline constexpr Frame kMixedFrame = {213, 205, 184, 179, 190, 205, 212, 179};

wchar_t shapeOfSymbol(Symbol symbol);
/// A control character shows the symbol of its code.
wchar_t shapeOfLetter(char letter);

}  // namespace kreto::console
