#include "common/convert.h"

namespace kreto {

void failWrongType(std::string_view what, std::string_view expected, const Value& found,
                   std::string_view operation) {
  // What stands in the place of a text, or is one, is never quoted, since it may be a password.
  const bool outOfRange = found.isNumber() && expected.starts_with(describe(Type::Number));
  const std::string actual = outOfRange ? "the number " + toText(found) : describe(found.type());
  fail({.description = std::string(what) + " must be " + std::string(expected) + ", not " + actual,
        .operation = std::string(operation)});
}

}  // namespace kreto
