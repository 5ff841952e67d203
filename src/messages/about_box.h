#pragma once

#include <string>

#include "common/value.h"

namespace kreto::messages {

/// The about dialog: a logo, three lines, the maker's web address and a text. The defaults are the
/// title "TITLE", the program's file name, the maker's short name, the program's date and "Ostali
/// podaci...". `logo` is "PILO", "PLOM" or, for the package's own, anything else.
void ZV_ABOUTBOX(Opt<std::string> title = {}, Opt<std::string> firstLine = {},
                 Opt<std::string> secondLine = {}, Opt<std::string> thirdLine = {},
                 Opt<std::string> text = {}, Opt<std::string> logo = {});

}  // namespace kreto::messages
