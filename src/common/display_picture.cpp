#include "common/display_picture.h"

#include <algorithm>

#include "common/text.h"

namespace kreto {
namespace {

constexpr size_t kWholeDigitsWithoutPicture = 10;

bool isDigitPlace(char c) { return c == '9' || c == '#'; }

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

// Puts `whole`, a sign and digits, into the places of `pattern` from the right.
Opt<std::string> placeWholePart(std::string pattern, std::string_view whole) {
  for (auto place = pattern.rbegin(); place != pattern.rend(); ++place) {
    const bool isSeparator = *place == ',';
    if (!isSeparator && !isDigitPlace(*place)) continue;
    if (whole.empty()) {
      *place = ' ';
    } else if (!isSeparator || whole == "-") {
      *place = whole.back();
      whole.remove_suffix(1);
    }
  }
  if (!whole.empty()) return {};
  return pattern;
}

std::string formatNumber(Number number, std::string pattern) {
  const size_t point = std::min(pattern.find('.'), pattern.size());
  std::string fractionPart = pattern.substr(point);
  const auto decimals = static_cast<int>(std::ranges::count_if(fractionPart, isDigitPlace));
  const std::vector<std::string> digits = split(round(number, decimals).text(), ".");

  Opt<std::string> wholePart = placeWholePart(pattern.substr(0, point), digits.front());
  if (!wholePart && decimals > 0 && (digits.front() == "0" || digits.front() == "-0")) {
    wholePart = placeWholePart(pattern.substr(0, point), replaceAll(digits.front(), "0", ""));
  }
  if (!wholePart) {
    std::ranges::replace_if(pattern, isDigitPlace, '*');
    return pattern;
  }

  const std::string fraction = padRight(digits.back(), decimals, '0');
  auto digit = fraction.begin();
  for (char& place : fractionPart) {
    if (isDigitPlace(place)) place = *digit++;
  }
  return *wholePart + fractionPart;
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
    text = formatNumber(value.asNumber(), patternFor(value));
    for (char& c : text) {
      if (european && (c == '.' || c == ',')) c = c == '.' ? ',' : '.';
    }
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
