#pragma once

#include <string>
#include <string_view>

#include "common/value.h"

namespace kreto::tables {

enum class FieldType : char { Text = 'C', Number = 'N', Date = 'D', Logical = 'L', Memo = 'M' };

/// One column of a table: `{"IZNOS", FieldType::Number, 12, 2}`.
struct Field {
  std::string name;
  FieldType type = FieldType::Text;
  /// Dates, logicals and memos have a width of their own, which may be left out.
  int width = 0;
  int decimals = 0;

  friend bool operator==(const Field&, const Field&) = default;
};

/// The width that every field of the type has; 0 for texts and numbers.
int fixedWidth(FieldType type);

/// Whether the number, rounded to the field's decimals, is no wider than the field.
bool fits(const Field& field, Number number);

/// The value of a field's characters. A memo field gives the number of its block.
Value decodeField(const Field& field, std::string_view characters);

/// Exactly the field's width in characters. A text is cut to fit; a number that does not fit and a
/// value of another type are run-time errors. A memo field takes the number of its block.
std::string encodeField(const Field& field, const Value& value);

}  // namespace kreto::tables
