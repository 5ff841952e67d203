#include "common/number_editor.h"

#include <algorithm>

#include "common/text.h"

namespace kreto {
namespace {

constexpr size_t kDigitsInGroup = 3;

bool isDecimalMark(char c) { return c == '.' || c == ','; }
bool isSign(char c) { return c == '-' || c == '+'; }

size_t countBefore(const std::vector<size_t>& places, size_t place) {
  return static_cast<size_t>(std::ranges::lower_bound(places, place) - places.begin());
}

std::string digitsAt(const std::vector<size_t>& places, std::string_view text) {
  std::string digits;
  for (const size_t place : places) {
    if (isDigit(text[place])) digits += text[place];
  }
  return digits;
}

size_t leadingDigits(std::string_view text) {
  return static_cast<size_t>(std::ranges::find_if_not(text, isDigit) - text.begin());
}

/// Whether a thousands separator could follow the first digits, as in "1.234" but not in "0.125".
bool startsWithGroup(std::string_view text) {
  text.remove_prefix(std::ranges::find_if(text, isDigit) - text.begin());
  return !text.empty() && text.front() != '0' && leadingDigits(text) <= kDigitsInGroup;
}

void dropLeadingZeros(std::string& digits) { digits.erase(0, digits.find_first_not_of('0')); }

}  // namespace

NumberEditor::NumberEditor(Number number, const DisplayPicture& picture)
    : picture_(picture), template_(picture.patternFor(number), picture.european) {
  const size_t decimals = template_.fractionPlaces().size();
  digits_ = NumberDigits::of(number, decimals);
  showsStars_ = !template_.layOut(digits_);
  if (showsStars_) digits_ = NumberDigits::of(0, decimals);
  picture_.pattern = template_.pattern();
  text_ = picture_.format(number);
}

void NumberEditor::setText(std::string_view text) {
  const std::string& pattern = template_.pattern();
  const std::string aligned =
      padRight(padLeft(trimRight(text), trimRight(pattern).size()), pattern.size());
  NumberDigits digits{.whole = digitsAt(template_.wholePlaces(), aligned),
                      .fraction = padRight(digitsAt(template_.fractionPlaces(), aligned),
                                           template_.fractionPlaces().size(), '0')};
  for (size_t i = 0; i < template_.point(); ++i) {
    digits.negative |= aligned[i] == '-' && pattern[i] != '-';
  }
  dropLeadingZeros(digits.whole);
  show(digits);
}

bool NumberEditor::isStop(size_t index) const {
  const size_t place = index + shift();
  return place == template_.point() || std::ranges::binary_search(template_.wholePlaces(), place) ||
         std::ranges::binary_search(template_.fractionPlaces(), place);
}

bool NumberEditor::canStartWith(char c) const {
  return isDigit(c) || isSign(c) || isDecimalMark(c);
}

Opt<FieldEditor::Typed> NumberEditor::type(char c, size_t cursor, bool inserting) {
  const size_t place = placeAt(cursor);
  if (isDecimalMark(c)) return Typed{closeWholePart()};
  if (isSign(c)) return typeSign(c == '-', place);
  if (!isDigit(c) || wholePartClosed_) return std::nullopt;
  const bool inFraction = place > template_.point() && !template_.fractionPlaces().empty();
  return inFraction ? typeFraction(c, place, inserting) : typeWhole(c, place, inserting);
}

Opt<FieldEditor::Typed> NumberEditor::typeSign(bool negative, size_t place) {
  NumberDigits digits = digits_;
  digits.negative = negative;
  if (!show(digits)) return std::nullopt;
  return Typed{cursorAt(place > template_.point() ? place : placeBefore(wholeDigitsFrom(place)))};
}

Opt<FieldEditor::Typed> NumberEditor::typeWhole(char digit, size_t place, bool inserting) {
  NumberDigits digits = digits_;
  size_t following = wholeDigitsFrom(place);
  const size_t index = digits.whole.size() - following;
  if (!inserting && following > 0 && place >= placeBefore(following)) {
    digits.whole[index] = digit;
    --following;
  } else if (digit != '0' || !digits.whole.empty()) {
    digits.whole.insert(index, 1, digit);
  }
  if (!show(digits)) return std::nullopt;

  digits.whole += digit;
  const bool isFull = template_.fractionPlaces().empty() && !template_.layOut(digits);
  return Typed{cursorAt(placeBefore(following)), isFull && following == 0};
}

Opt<FieldEditor::Typed> NumberEditor::typeFraction(char digit, size_t place, bool inserting) {
  const std::vector<size_t>& places = template_.fractionPlaces();
  const size_t index = countBefore(places, place);
  if (index == places.size()) return Typed{cursorAt(place), true};

  NumberDigits digits = digits_;
  digits.fraction.replace(index, inserting ? 0 : 1, 1, digit);
  digits.fraction.resize(places.size());
  show(digits);
  const bool isLast = index + 1 == places.size();
  return Typed{cursorAt(places[isLast ? index : index + 1]), isLast};
}

size_t NumberEditor::erase(size_t first, size_t last) {
  const size_t from = placeAt(first);
  const size_t to = placeAt(last);
  const size_t following = wholeDigitsFrom(to);
  const size_t erased = wholeDigitsFrom(from) - following;
  const size_t preceding = digits_.whole.size() - following - erased;
  const size_t decimalsKept = countBefore(template_.fractionPlaces(), from);

  NumberDigits digits = digits_;
  digits.whole.erase(preceding, erased);
  digits.fraction.erase(decimalsKept, countBefore(template_.fractionPlaces(), to) - decimalsKept);
  digits.fraction.resize(digits_.fraction.size(), '0');
  // The minus goes with anything in front of the first digit.
  if (from < placeBefore(digits_.whole.size())) digits.negative = false;
  show(digits);
  return cursorAt(from > template_.point() ? from : placeBefore(following));
}

size_t NumberEditor::closeWholePart() {
  dropLeadingZeros(digits_.whole);
  if (digits_.negative) {
    show(digits_);
  } else if (!showsStars_) {
    text_ = picture_.format(digits_.number());
  }
  const std::vector<size_t>& decimals = template_.fractionPlaces();
  wholePartClosed_ = decimals.empty();
  return cursorAt(decimals.empty() ? template_.point() : decimals.front());
}

std::string NumberEditor::ungrouped(std::string_view written) const {
  // In "1,234" only the template can tell what the comma is.
  const size_t lastMark = written.find_last_of(".,");
  const bool lastMarkGroups = contains(template_.pattern(), ",") &&
                              written.find(template_.decimalMark()) == std::string_view::npos &&
                              startsWithGroup(written.substr(0, lastMark));
  std::string plain;
  for (size_t i = 0; i < written.size(); ++i) {
    const bool groups = isDecimalMark(written[i]) && (i != lastMark || lastMarkGroups) &&
                        leadingDigits(written.substr(i + 1)) == kDigitsInGroup;
    if (!groups) plain += written[i];
  }
  return plain;
}

bool NumberEditor::show(const NumberDigits& digits) {
  const Opt<std::string> text = template_.layOut(digits);
  if (!text) return false;
  digits_ = digits;
  showsStars_ = false;
  text_ = picture_.leftAligned ? padRight(trimLeft(*text), text->size()) : *text;
  return true;
}

size_t NumberEditor::wholeDigitsFrom(size_t place) const {
  const std::vector<size_t>& places = template_.wholePlaces();
  return std::min(places.size() - countBefore(places, place), digits_.whole.size());
}

size_t NumberEditor::placeBefore(size_t count) const {
  const std::vector<size_t>& places = template_.wholePlaces();
  return count == 0 ? template_.point() : places[places.size() - count];
}

size_t NumberEditor::shift() const {
  if (!picture_.leftAligned) return 0;
  const std::string aligned = template_.layOut(digits_).value_or("");
  return aligned.size() - trimLeft(aligned).size();
}

}  // namespace kreto
