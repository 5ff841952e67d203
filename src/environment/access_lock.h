#pragma once

#include <string>

#include "common/value.h"

namespace kreto::environment {

/// Asks once for the code of access `level` (1 to 9; any other value, and the default, takes the
/// code of 1, though the title shows the value) and tells whether it was right. The texts default
/// to "OTKLJUČAJ PROGRAM", a call to enter the code, "Potvrdi" and "Prekini"; the typing is hidden
/// unless `hidden` is false.
///
/// The codes are the lines of the file "__" in the user's folder. A code with a full stop opens its
/// level without a question, and the code "0" whatever is typed.
bool C__SIFRA(const Value& level = NIL, Opt<std::string> title = {}, Opt<std::string> prompt = {},
              Opt<bool> hidden = {}, Opt<std::string> confirmCaption = {},
              Opt<std::string> cancelCaption = {});

/// The help of the access lock, which has none: it does nothing.
void C__SIFRA_HELP();

}  // namespace kreto::environment
