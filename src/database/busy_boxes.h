#pragma once

// What a program shows when a table stayed busy. Omitted lines and the omitted title say that
// another user has the data and that one should try again later.

#include <string>

#include "common/value.h"

namespace kreto::database {

/// Three lines in the box of `LOCKED_DBF`.
void S_NET(Opt<std::string> first = {}, Opt<std::string> second = {}, Opt<std::string> third = {},
           Opt<std::string> title = {});

/// Three lines in the common message box; here the title comes first.
void C_NET(Opt<std::string> title = {}, Opt<std::string> first = {}, Opt<std::string> second = {},
           Opt<std::string> third = {});

}  // namespace kreto::database
