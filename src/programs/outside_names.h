#pragma once

// File names and addresses that come from outside the program.

#include <string>
#include <string_view>

namespace kreto::programs {

/// Whether it can only name a file directly inside a folder: it is not blank and holds no "..", no
/// separator of a path and nothing else that Windows forbids in a name.
bool isBareFileName(std::string_view name);

/// An address as a box may show it: "ftp://ana:***@host" for one that holds a password.
std::string withoutPassword(std::string_view address);

}  // namespace kreto::programs
