#include "common/display_picture.h"

#include <algorithm>

#include "common/number_template.h"
#include "common/text.h"

namespace kreto {
namespace {

constexpr size_t kWholeDigitsWithoutPicture = 10;

std::string datePattern(std::string format) {
  std::ranges::replace_if(
      format, [](char c) { return isLetter(c); }, '9');
  return format;
}

std::string numberPattern(Number number) {
  const std::string text = number.text();
  const size_t wholeDigits = std::min(text.find('.'), text.size());
  std::string pattern(std::max(wholeDigits, kWholeDigitsWithoutPicture), '9');
  if (number.decimals() > 0) pattern += "." + std::string(number.decimals(), '9');
  return pattern;
}

std::string formatNumber(Number number, const NumberTemplate& layout) {
  const Opt<std::string> text =
      layout.layOut(NumberDigits::of(number, layout.fractionPlaces().size()));
  return text ? *text : layout.stars();
}

std::string formatText(std::string_view text, std::string pattern, bool insertLiterals) {
  size_t next = 0;
  for (char& place : pattern) {
    if (DisplayPicture::isPlaceholder(place)) {
      const char c = next < text.size() ? text[next] : ' ';
      place = place == '!' ? upper(c) : c;
      ++next;
    } else if (!insertLiterals) {
      ++next;
    }
  }
  return pattern;
}

std::string formatLogical(bool logical, std::string pattern) {
  const auto place = std::ranges::find_if(pattern, DisplayPicture::isPlaceholder);
  if (place == pattern.end()) return logical ? "T" : "F";
  *place = (upper(*place) == 'Y' ? "NY" : "FT")[logical];
  std::replace_if(place + 1, pattern.end(), DisplayPicture::isPlaceholder, ' ');
  return pattern;
}

}  // namespace

DisplayPicture DisplayPicture::parse(std::string_view picture) {
  if (!picture.starts_with('@')) return {.pattern = std::string(picture)};

  const size_t blank = std::min(picture.find(' '), picture.size());
  const std::string functions = upper(picture.substr(0, blank));
  const size_t scroll = functions.find('S');
  const int width =
      scroll == functions.npos ? 0 : Number::parse(functions.substr(scroll + 1)).toInt();
  return {.pattern = std::string(picture.substr(std::min(blank + 1, picture.size()))),
          .capitals = contains(functions, "!"),
          .leftAligned = contains(functions, "B"),
          .asDate = contains(functions, "D"),
          .european = contains(functions, "E"),
          .clearOnTyping = contains(functions, "K"),
          .insertLiterals = contains(functions, "R"),
          .blankWhenEmpty = contains(functions, "Z"),
          .scrollWidth = static_cast<size_t>(std::max(width, 0))};
}

bool DisplayPicture::isPlaceholder(char c) {
  return std::string_view("9#ANX!LY").find(upper(c)) != std::string_view::npos;
}

std::string DisplayPicture::dateFormat() const {
  const std::string format = kreto::dateFormat();
  const size_t day = format.find("dd");
  const size_t month = format.find("mm");
  if (!european || day == format.npos || month > day) return format;
  return std::string(format).replace(month, 2, "dd").replace(day, 2, "mm");
}

std::string DisplayPicture::patternFor(const Value& value) const {
  if (value.isDate() || (asDate && value.isText())) return datePattern(dateFormat());
  if (!pattern.empty()) return pattern;
  if (value.isNumber()) return numberPattern(value.asNumber());
  if (value.isLogical()) return "L";
  return std::string(value.isText() ? value.asText().size() : 0, 'X');
}

std::string DisplayPicture::format(const Value& value) const {
  std::string text;
  if (value.isText()) {
    text = formatText(value.asText(), patternFor(value), insertLiterals);
  } else if (value.isNumber()) {
    text = formatNumber(value.asNumber(), NumberTemplate(patternFor(value), european));
    if (leftAligned) text = padRight(trimLeft(text), text.size());
  } else if (value.isDate()) {
    text = value.asDate().text(dateFormat());
  } else if (value.isLogical()) {
    text = formatLogical(value.asLogical(), patternFor(value));
  } else if (!value.isNil()) {
    text = toText(value);
  }
  if (blankWhenEmpty && value.isEmpty()) return std::string(text.size(), ' ');
  return capitals ? upper(text) : text;
}

std::string transform(const Value& value, std::string_view picture) {
  const DisplayPicture parsed = DisplayPicture::parse(picture);
  const std::string text = parsed.format(value);
  return parsed.scrollWidth > 0 ? text.substr(0, parsed.scrollWidth) : text;
}

}  // namespace kreto
