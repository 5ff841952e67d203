#include "common/character_editor.h"

#include <algorithm>

#include "common/text.h"

namespace kreto {
namespace {

constexpr std::string_view kDateSeparators = ".,/-";
constexpr std::string_view kTrueLetters = "TY";
constexpr std::string_view kFalseLetters = "FN";
constexpr size_t kShortYear = 2;
constexpr size_t kFullYear = 4;

bool isOneOf(char c, std::string_view characters) {
  return characters.find(c) != std::string_view::npos;
}

bool takes(char placeholder, char c) {
  switch (placeholder) {
    case '9':
      return isDigit(c);
    case '#':
      return isDigit(c) || isOneOf(c, " +-.");
    case 'A':
      return isLetter(c);
    case 'N':
      return isLetter(c) || isDigit(c);
    case 'L':
      return isOneOf(upper(c), kTrueLetters) || isOneOf(upper(c), kFalseLetters);
    case 'Y':
      return isOneOf(upper(c), "YN");
    default:
      return static_cast<unsigned char>(c) >= ' ';
  }
}

bool isEditable(const Value& value) {
  return value.isText() || value.isDate() || value.isLogical();
}

}  // namespace

CharacterEditor::CharacterEditor(const Value& value, const DisplayPicture& picture)
    : original_(value), picture_(picture) {
  if (!isEditable(value)) return;
  text_ = picture.format(value);
  pattern_ = padRight(picture.patternFor(value), text_.size(), 'X');
}

Value CharacterEditor::value() const {
  if (original_.isText()) return editedText();
  if (original_.isDate()) return editedDate();
  if (original_.isLogical()) return entered().find_first_of(kTrueLetters) != std::string::npos;
  return original_;
}

bool CharacterEditor::isBadDate() const {
  return original_.isDate() && !isBlank(entered()) && editedDate().isEmpty();
}

bool CharacterEditor::isStop(size_t index) const {
  return index < pattern_.size() && DisplayPicture::isPlaceholder(upper(pattern_[index]));
}

bool CharacterEditor::canStartWith(char c) const { return fit(c, stopFrom(0)).has_value(); }

Opt<FieldEditor::Typed> CharacterEditor::type(char c, size_t cursor, bool inserting) {
  if (skippedLiterals_.starts_with(c)) {
    skippedLiterals_.erase(0, 1);
    return Typed{cursor};
  }
  const size_t index = stopFrom(cursor);
  if (index == text_.size()) return Typed{cursor, true};
  const Opt<char> fitted = fit(c, index);
  if (!fitted) return typeSeparator(c, index);

  // A field that is blank while empty gets its literals with the first character.
  for (size_t i = 0; i < text_.size(); ++i) {
    if (!isStop(i) && text_[i] == ' ') text_[i] = pattern_[i];
  }
  if (inserting) pushRight(index);
  text_[index] = *fitted;
  if (original_.isLogical()) text_ = picture_.format(value());

  const size_t next = stopFrom(index + 1);
  const bool atEnd = next == text_.size();
  skippedLiterals_ = atEnd ? "" : pattern_.substr(index + 1, next - index - 1);
  return Typed{atEnd ? index : next, atEnd};
}

size_t CharacterEditor::erase(size_t first, size_t last) {
  for (size_t index = last; index-- > first;) {
    if (isStop(index)) pullLeft(index);
  }
  if (original_.isLogical()) text_ = picture_.format(value());
  return stopFrom(first);
}

Opt<char> CharacterEditor::fit(char c, size_t index) const {
  if (!isStop(index)) return std::nullopt;
  const char placeholder = original_.isLogical() ? 'L' : upper(pattern_[index]);
  if (!takes(placeholder, c)) return std::nullopt;
  return picture_.capitals || isOneOf(placeholder, "!LY") ? upper(c) : c;
}

Opt<char> CharacterEditor::fitMoved(char c, size_t from, size_t to) const {
  if (!isStop(from) || !isStop(to)) return std::nullopt;
  return c == ' ' || pattern_[from] == pattern_[to] ? c : fit(c, to);
}

/// Typing the literal that ends a group goes on to the next group; "1." in a date becomes "01.".
Opt<FieldEditor::Typed> CharacterEditor::typeSeparator(char c, size_t index) {
  size_t first = index;
  size_t end = index;
  while (first > 0 && isStop(first - 1)) --first;
  while (isStop(end)) ++end;
  const size_t next = stopFrom(end);
  if (first == index || next == text_.size()) return std::nullopt;
  if (original_.isDate() ? !isOneOf(c, kDateSeparators) : c != pattern_[end]) return std::nullopt;

  const std::string typed = text_.substr(first, index - first);
  const bool isShortNumber = original_.isDate() && typed.size() == 1;
  text_.replace(first, end - first,
                isShortNumber ? padLeft(typed, end - first, '0') : padRight(typed, end - first));
  return Typed{next};
}

/// Characters move only within their group, and only onto placeholders that take them.
void CharacterEditor::pushRight(size_t index) {
  const std::string before = text_;
  for (; const Opt<char> moved = fitMoved(before[index], index, index + 1); ++index) {
    text_[index + 1] = *moved;
  }
}

void CharacterEditor::pullLeft(size_t index) {
  for (; const Opt<char> moved = fitMoved(text_[index + 1], index + 1, index); ++index) {
    text_[index] = *moved;
  }
  text_[index] = ' ';
}

std::string CharacterEditor::entered() const {
  std::string characters;
  for (size_t i = 0; i < text_.size(); ++i) {
    if (isStop(i)) characters += text_[i];
  }
  return characters;
}

std::string CharacterEditor::editedText() const {
  const std::string edited = picture_.insertLiterals ? entered() : text_;
  const std::string& original = original_.asText();
  // What the template is too short to show is kept.
  return edited + original.substr(std::min(edited.size(), original.size()));
}

Date CharacterEditor::editedDate() const {
  const std::string format = picture_.dateFormat();
  std::string year;
  for (size_t i = 0; i < std::min(format.size(), text_.size()); ++i) {
    if (lower(format[i]) == 'y') year += text_[i];
  }
  year = trim(year);
  const bool isWhole = year.size() == kShortYear || year.size() == kFullYear;
  return isWhole && std::ranges::all_of(year, isDigit) ? Date::parse(text_, format) : Date();
}

}  // namespace kreto
