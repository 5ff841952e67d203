#include "common/plain_functions.h"

#include <algorithm>

#include "common/adapter.h"
#include "common/display_picture.h"
#include "common/text.h"

namespace kreto {
namespace {

using Text = std::string_view;

constexpr int kWholeDigitsOfStr = 10;

// An expression may come from a damaged file, and must not take all memory.
int checkedWidth(int width) {
  constexpr int kWidest = 65535;
  if (width > kWidest) fail("a width of " + std::to_string(width) + " is too large");
  return std::max(width, 0);
}

// With neither width nor decimals, a number shows the decimals that it carries.
std::pair<int, int> numberLayout(Number number, Opt<int> width, Opt<int> decimals) {
  const int places = checkedWidth(decimals.value_or(width ? 0 : number.decimals()));
  const int natural = std::max<int>(kWholeDigitsOfStr + (places > 0 ? places + 1 : 0),
                                    std::ssize(round(number, places).text()));
  return {checkedWidth(width.value_or(natural)), places};
}

std::string str(Number number, Opt<int> width, Opt<int> decimals) {
  const auto [size, places] = numberLayout(number, width, decimals);
  return number.text(size, places);
}

std::string strZero(Number number, Opt<int> width, Opt<int> decimals) {
  const auto [size, places] = numberLayout(number, width, decimals);
  return number.zeroPadded(size, places);
}

Text left(Text text, int count) { return text.substr(0, std::max(count, 0)); }

Text right(Text text, int count) {
  return text.substr(text.size() - std::min<size_t>(std::max(count, 0), text.size()));
}

// A negative start counts from the end.
Text substring(Text text, int start, Opt<int> count) {
  const std::int64_t size = std::ssize(text);
  const std::int64_t first = start < 0 ? size + start : start - 1;
  text.remove_prefix(static_cast<size_t>(std::clamp<std::int64_t>(first, 0, size)));
  return count ? left(text, *count) : text;
}

template <std::string (*kPad)(Text, size_t, char)>
std::string pad(const Value& value, int width, Opt<Text> fill) {
  return kPad(toText(value), checkedWidth(width), fill && !fill->empty() ? fill->front() : ' ');
}

size_t length(const Value& value) {
  return value.isArray() ? value.asArray().size()
                         : convert<Text>(value, "the argument of LEN").size();
}

template <class F>
std::pair<const char*, Block> plain(const char* name, F* function) {
  return {name, Block([=](Arguments arguments) { return callTyped(name, function, arguments); })};
}

}  // namespace

std::vector<std::pair<const char*, Block>> plainFunctions() {
  return {
      plain<std::string(Text)>("UPPER", upper),
      plain<std::string(Text)>("LOWER", lower),
      plain("TRIM", trimRight),
      plain("RTRIM", trimRight),
      plain("LTRIM", trimLeft),
      plain("ALLTRIM", trim),
      plain("LEFT", left),
      plain("RIGHT", right),
      plain("SUBSTR", substring),
      plain("PADL", pad<padLeft>),
      plain("PADR", pad<padRight>),
      plain(
          "SPACE", +[](int width) { return std::string(checkedWidth(width), ' '); }),
      plain(
          "CHR", +[](int code) { return std::string(1, static_cast<char>(code)); }),
      plain("LEN", length),
      plain(
          "EMPTY", +[](const Value& value) { return value.isEmpty(); }),
      plain("STR", str),
      plain("STRZERO", strZero),
      plain("VAL", Number::parse),
      plain<Number(Number, int)>("ROUND", round),
      plain("TRANSFORM", transform),
      plain(
          "DTOS", +[](Date date) { return date.digits(); }),
      plain(
          "DTOC", +[](Date date) { return date.text(); }),
      plain<Date(Text)>("CTOD", Date::parse),
      plain("STOD", Date::fromDigits),
      plain(
          "YEAR", +[](Date date) { return date.year(); }),
      plain(
          "MONTH", +[](Date date) { return date.month(); }),
      plain(
          "DAY", +[](Date date) { return date.day(); }),
  };
}

}  // namespace kreto
