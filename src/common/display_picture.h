#pragma once

#include <string>
#include <string_view>

#include "common/value.h"

namespace kreto {

/// A picture such as "@EZ 999,999.99": functions after "@", then a blank and the template.
/// Unknown functions are passed over.
struct DisplayPicture {
  static DisplayPicture parse(std::string_view picture);

  /// Whether a character of a text's template takes a character (9 # A N X ! L Y) instead of
  /// standing for itself.
  static bool isPlaceholder(char c);

  std::string pattern;
  bool capitals = false;        // @!
  bool leftAligned = false;     // @B
  bool asDate = false;          // @D: a text takes the template of the date format
  bool european = false;        // @E: "." and "," change places in a number; a date is day first
  bool clearOnTyping = false;   // @K
  bool insertLiterals = false;  // @R: literals are shown between the characters, not stored
  bool blankWhenEmpty = false;  // @Z
  size_t scrollWidth = 0;       // @S20: how many characters are shown; 0 for all

  /// The date format that this picture shows a date in.
  std::string dateFormat() const;
  /// The template in force for `value`: the picture's own, or the one that its type implies.
  std::string patternFor(const Value& value) const;
  /// The whole of `value`, whatever `scrollWidth` is. A number that does not fit shows stars, and
  /// its minus stands before its first digit.
  std::string format(const Value& value) const;
};

/// `value` as the picture shows it.
std::string transform(const Value& value, std::string_view picture);

}  // namespace kreto
