#include "runtime/console/symbols.h"

#include <iterator>

#include "common/text.h"

namespace kreto::console {
namespace {

constexpr Symbol kFirstPrintable = 32;
constexpr Symbol kFirstHigh = 127;

constexpr wchar_t kControlShapes[] = L" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr wchar_t kHighShapes[] =
    L"⌂"
    L"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    L"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    L"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    L"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";

static_assert(std::size(kControlShapes) - 1 == kFirstPrintable);
static_assert(std::size(kHighShapes) - 1 == 256 - kFirstHigh);

}  // namespace

wchar_t shapeOfSymbol(Symbol symbol) {
  if (symbol < kFirstPrintable) return kControlShapes[symbol];
  return symbol < kFirstHigh ? symbol : kHighShapes[symbol - kFirstHigh];
}

wchar_t shapeOfLetter(char letter) {
  const auto code = static_cast<Symbol>(letter);
  return code <= kFirstHigh ? shapeOfSymbol(code) : toWide(letter);
}

}  // namespace kreto::console
