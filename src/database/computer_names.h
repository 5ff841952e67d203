#pragma once

#include <string>
#include <string_view>

#include "common/value.h"

namespace kreto::database {

/// The computer of a network path, or the first folder of a path on a drive; empty unless a
/// backslash follows that name.
std::string UZMI_NAZIV_RACUNARA_IZ_DB_ADRESA(std::string_view path);

/// This computer and that of the database, each as "\\NAME". The second is this computer again for
/// a path that begins with a letter, and `server` for any other.
Array USVOJI_NAZIV_RACUNARA_PREMA_POCETKU_DB_ADRESA(std::string_view path,
                                                    const Value& server = NIL);

}  // namespace kreto::database
