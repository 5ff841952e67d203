#pragma once

#include <string>

namespace kreto::settings {

inline constexpr char kConfigurationSection[] = "Ledranov_CFG";

/// `name` is both the key in the package settings file and the public variable.
struct ConfigurationValue {
  const char* name;
  const char* factoryValue;
};

/// In the order of the mirror file.
inline constexpr ConfigurationValue kConfigurationValues[] = {
    {"CFG_SERVER", "SERVERF"},  {"CFG_GLKNJIGA", "GKDA"},  {"CFG_TEXTPORT", "VIDIPORT"},
    {"CFG_WINPRINT", "DIALOG"}, {"CFG_LPTPRINT", "LPTNE"}, {"CFG_PRINNAME", "PDF995"},
    {"CFG_LAN", "LANDA"},       {"CFG_PAS", "PASDA"},      {"CFG_STAMPAC", "WIN"},
    {"CFG_EDITOR", "LIST"},     {"CFG_ZIPDRAJV", "E"},
};

/// LEDRANOV.CFG in the program folder.
std::string mirrorPath();

/// Writes the public variables to the one-line mirror LEDRANOV.CFG and sets `CFG_fajl` to its path.
/// The mirror stays as it is, and the result is false, when one of them holds no text or the file
/// cannot be written.
bool writeMirror();

}  // namespace kreto::settings
