/*
 * Reports a wrong argument, counting from 1 where the caller counts from 0, and makes blocks that
 * read and write a variable.
 */
#include "common/adapter.h"

namespace kreto {

void adapter::failWrongArgument(std::string_view operation, size_t index, std::string_view expected,
                                const Value& found) {
  failWrongType("argument " + std::to_string(index + 1), expected, found, operation);
}

Block linkTo(Value& variable) {
  return Block([&variable](Arguments arguments) {
    // A NIL that is passed counts as an argument and is stored.
    if (arguments.size() > 0) variable = arguments[0];
    return variable;
  });
}

}  // namespace kreto
