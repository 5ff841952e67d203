#pragma once

// Where the program and its data are, for whoever supports the installation.

#include <string>

#include "common/value.h"

namespace kreto::database {

/// Five texts: the database server's computer, the kind of server, this computer, the user, and a
/// summary of these. Without the file ADS in the program folder there is no server.
Array COMPUTER_SERVER_SOFTWARE_SERVER();

/// A text with the program's version and file, `DB_adresa`, the current folder and the names above.
/// It is shown as well when `mode` is the number 0, the default; any other value only gives it.
std::string LOKACIJA_PROGRAMA_DATABASE(const Value& mode = NIL);

/// Shows whether the current folder ends in a business year, and whether that is `Godina_Rada`.
void LOKACIJA_POSLOVNE_GODINE();

}  // namespace kreto::database
