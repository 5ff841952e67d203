#pragma once

#include <string>
#include <vector>

#include "common/value.h"

namespace kreto::documents {

/// The pieces of `text` between the characters of `delimiters` and zero bytes; none for a blank
/// text or another type. With several delimiters, two neighbours count as one. `delimiters` that
/// are no text stand for the blank, punctuation, line ends, Š and Ť.
std::vector<std::string> C_TOKENARRAY(const Value& text, const Value& delimiters = {});

/// The token of `C_TOKENARRAY` with this number, counted from 1; empty when there is none.
std::string C_TOKEN(const Value& text, const Value& delimiters, const Value& number);

}  // namespace kreto::documents
