#pragma once

// The eleven configuration values, `CFG_SERVER` to `CFG_ZIPDRAJV`: keys of the package settings
// file and public variables of the same names.

#include "common/value.h"

namespace kreto::settings {

/// Loads the eleven public variables from the file. They hold NIL when it cannot be made.
void CFG_PROCITAJ_PARAMETRE();

/// Saves those of the eleven variables that hold a text, loads all again and rewrites the mirror
/// file.
void CFG_ZAPISI_PARAMETRE();

/// Sets one value to what the user chose and saves all, telling the user when it was not stored.
void saveChoice(std::string_view name, const Value& choice);

/// Loads the values and rewrites the mirror file LEDRANOV.CFG.
void LEDRANOV_INI_CFG();

/// The archive drive's letter, after a load.
Value CFG_ZIPDRAJV();
/// The text viewer ("LIST", "WORDPAD", "NOTEPAD" or "INTERNI"), after a load.
Value CFG_EDITOR();
/// The printer kind ("WIN" or "DOS"), after a load.
Value CFG_STAMPAC();

/// Ignores its arguments and gives 0.
int CFG_CITANJE();

}  // namespace kreto::settings
