#pragma once

#include <kreto/system.h>

#include <string>

namespace kreto::test {

/// Wine answers `GetUserName` from this variable.
inline void logInAs(const std::string& user) { setEnvironmentVariable("WINEUSERNAME", user); }

}  // namespace kreto::test
