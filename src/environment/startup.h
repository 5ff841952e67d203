#pragma once

namespace kreto::environment {

/// Starts a program up, once the host has set `P_DATUM` and `DECIMAL`: fixes the date format and
/// the input switches, makes `dc2`, `get_dc2`, `P_GODINA`, `cUser` and the colour sets, and removes
/// the program folder's *.frc files. A program that C_NORIKS.EXE did not start is told so and
/// ended, unless the program folder holds a file named "exe".
void BAZA();

}  // namespace kreto::environment
