#pragma once

#include <string>

#include "common/value.h"

namespace kreto::programs {

/// Tells the user how the update at `address` (HTTP or HTTPS) compares with the copy in the program
/// folder, and on a yes downloads it there with the server's date. A copy whose install did not
/// finish is not current, and the user is told so. A name that ends in "ZIP" is then unpacked and
/// one that ends in "EXE" is run, which ends the calling program; such a name that a command file
/// cannot hold is refused before anything is downloaded. Gives false when the download was
/// incomplete or empty, else NIL. Puts the package's date format in force.
Opt<bool> HTTP_PREUZMI_ZADNJU_VERZIJU_PROGRAMA(Opt<std::string> address = {});

}  // namespace kreto::programs
