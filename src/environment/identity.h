#pragma once

// Who runs the program, and on which computer. Windows is asked anew at every call.

#include <string>

#include "common/value.h"

namespace kreto::environment {

/// The Windows user's name; empty when Windows does not tell.
std::string USERNAME();
/// The computer's name; empty when Windows does not tell.
std::string COMPUTERNAME();

/// `USERNAME` as a folder's name: in capitals, with "-" for all but A to Z and the digits.
/// "USERFOLDER" when there is no name.
std::string USER_NAME();
/// The same of `COMPUTERNAME`; "COMPFOLDER" when there is no name.
std::string COMPUTER_NAME();

/// The text of a value of the registry, under a root such as 2147483650 (the local machine); empty
/// when it cannot be read.
std::string QUERYREGISTRY(Number root, const std::string& subKey, const std::string& valueName);

/// The computer's network name as the registry holds it; may be empty.
std::string NET_NAME();
/// Another name of `NET_NAME`.
std::string NETNAME();

/// Shows all these names in one box.
void TEST_USERNAME_COMPUTERNAME();

}  // namespace kreto::environment
