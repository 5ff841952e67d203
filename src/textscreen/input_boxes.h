#pragma once

// Both boxes put the screen and the colour back; Esc gives the empty value that the field began
// with.

#include <string>

#include "common/value.h"

namespace kreto::textscreen {

/// Asks for a value after `prompt` ("Tekst"): a date if `type` ("S") begins with "D", a whole
/// number of `length` (5) digits if with "N", else a text of `length` characters, trailing blanks
/// included. Leaves the cursor off and the date format "dd.mm.yyyy".
Value ZADAJ(Opt<std::string> prompt = {}, Opt<int> length = {}, Opt<std::string> type = {});

/// Asks for an access code that cannot be read on the screen, and gives its 25 characters, trailing
/// blanks included. Leaves the cursor on.
std::string ZADAJO();

}  // namespace kreto::textscreen
