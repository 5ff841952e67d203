#pragma once

// The location register is a table whose first record says where the database of the current firm
// and business year lies. `file` is by default DBF\SERVER.DBF in the program folder. All functions
// leave the caller's work area selected, and all but `P_SERVER` leave errors to the handler in
// force.

#include <string>

#include "common/value.h"

namespace kreto::database {

/// Makes the register anew, with the record of the demo firm.
void CREATE_SERVER(Opt<std::string> file = {});
/// Another name of `CREATE_SERVER`.
void CR_SERV(Opt<std::string> file = {});

/// Gives a register of fewer than six fields the present layout, keeping its records, and says so.
/// The old one stays behind as server_stari.dbf in the current folder. The new register is made
/// beside the old one, which stays in use when that fails, so that a later call tries again.
void CREATE_SERVER_IZMENI(Opt<std::string> file = {});
/// Another name of `CREATE_SERVER_IZMENI`.
void CR_SERV_IZMENI(Opt<std::string> file = {});

/// Stores a location. Each omitted value is that of the demo firm: FIRME\FIRMA-01\2001 in the
/// program folder, "01", "DEMO FIRMA", "2001" and "01".
void CREATE_SERVER_UPIS(Opt<std::string> folder = {}, Opt<std::string> firm = {},
                        Opt<std::string> name = {}, Opt<std::string> year = {},
                        Opt<std::string> object = {}, Opt<std::string> file = {});

/// Loads the public variables `DB_adresa`, `DB_firma`, `DB_naziv`, `DB_godina` and `DB_objekt`. A
/// blank folder puts the demo folder into `DB_adresa` and `FI_adresa`.
void CREATE_SERVER_VARIJABLE(Opt<std::string> file = {});

/// Shows the stored location in a box.
void CREATE_SERVER_SADRZAJ(Opt<std::string> file = {});

/// Takes the firm's code and the year from the end of the stored folder, as in ...\FIRMA-07\2024.
/// A folder without two characters before a backslash changes nothing.
void X_SERVER(Opt<std::string> file = {});

/// Checks the register, if there is one. One that is damaged or empty is deleted, and one that is
/// busy or out of reach is kept; in all these cases the user is told and the program ends.
void P_SERVER(Opt<std::string> file = {});

std::string defaultRegister();

struct Location {
  std::string folder;
  std::string firm;
  std::string name;
  std::string year;
  std::string object;
};

Location demoLocation();
/// Puts the location into its five variables.
void publishLocation(const Location& location);

}  // namespace kreto::database
