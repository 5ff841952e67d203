#pragma once

namespace kreto::database {

/// Finds the database of the current firm and business year; a program calls it before it opens a
/// table. It makes the package's folders and the location register where they are missing, sets the
/// public variables `ST_adresa`, `DB_adresa`, `TX_adresa`, `FI_adresa`, `DB_firma`, `DB_naziv`,
/// `DB_godina` and `DB_objekt`, and has tables looked for in `DB_adresa`. When that folder is out
/// of reach the user is told and the demo firm takes its place, in the register too.
void DB_PUT();

}  // namespace kreto::database
