/*
 * Turns the characters of a field into a value and back, at the exact width of the field. Memo
 * fields go the way of numbers, since their characters are the number of a block. A number too
 * wide for its field shows as a text that begins with an asterisk, which `fits` looks for and
 * encoding turns into an error.
 */
#include "runtime/tables/format/field.h"

#include "common/convert.h"
#include "common/text.h"

namespace kreto::tables {
namespace {

constexpr int kDateWidth = 8;
constexpr int kMemoWidth = 10;
constexpr std::string_view kTrueLetters = "TtYy";

template <class T>
T valueFor(const Field& field, const Value& value) {
  return convert<T>(value, "field " + field.name);
}

std::string encodeNumber(const Field& field, Number number) {
  if (!fits(field, number)) {
    fail("the number " + number.text() + " is too wide for field " + field.name);
  }
  return number.text(field.width, field.decimals);
}

}  // namespace

int fixedWidth(FieldType type) {
  switch (type) {
    case FieldType::Date:
      return kDateWidth;
    case FieldType::Logical:
      return 1;
    case FieldType::Memo:
      return kMemoWidth;
    // Callers also use this 0 as a "no" when they ask whether the type settles the width.
    default:
      return 0;
  }
}

bool fits(const Field& field, Number number) {
  return !number.text(field.width, field.decimals).starts_with('*');
}

Value decodeField(const Field& field, std::string_view characters) {
  switch (field.type) {
    case FieldType::Text:
      return characters;
    case FieldType::Date:
      return Date::fromDigits(characters);
    case FieldType::Logical:
      // A blank or any other character is false, not an error.
      return contains(kTrueLetters, characters);
    default:
      return Number(Number::parse(characters).value(), field.decimals);
  }
}

std::string encodeField(const Field& field, const Value& value) {
  switch (field.type) {
    case FieldType::Text:
      return padRight(valueFor<std::string_view>(field, value), field.width);
    case FieldType::Date:
      return valueFor<Date>(field, value).digits();
    case FieldType::Logical:
      return valueFor<bool>(field, value) ? "T" : "F";
    default:
      return encodeNumber(field, valueFor<Number>(field, value));
  }
}

}  // namespace kreto::tables
