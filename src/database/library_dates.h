#pragma once

#include <string>
#include <vector>

#include "common/value.h"

namespace kreto::database {

/// A text with the dates of two lists of files in the program folder: by default the libraries of
/// the package with a database server, and those without one. Each list is shown as well when
/// `mode` is the number 1, the default; any other value only gives the text. Leaves the date format
/// at "dd.mm.yyyy".
std::string EXEDLL_VERZIJE(Opt<std::vector<std::string>> clientServer = {},
                           Opt<std::vector<std::string>> fileServer = {}, const Value& mode = NIL);

}  // namespace kreto::database
