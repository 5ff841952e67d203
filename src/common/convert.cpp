#include "common/convert.h"

namespace kreto {

void failWrongType(std::string_view what, std::string_view expected, const Value& found,
                   std::string_view operation) {
  // A text is never quoted here, since it may be a password.
  const std::string actual =
      found.isNumber() ? "the number " + toText(found) : describe(found.type());
  fail({.description = std::string(what) + " must be " + std::string(expected) + ", not " + actual,
        .operation = std::string(operation)});
}

}  // namespace kreto
