#pragma once

// One key of a settings file in one call. A type is "C" (text), "N" (whole number) or "L"
// (logical). The defaults are type "C", section "PROGRAM", key "Autor" and the package settings
// file.

#include <memory>
#include <string>
#include <string_view>

#include "common/value.h"
#include "settings/ini_file.h"

namespace kreto::settings {

/// The section that tells how a settings file came to be.
inline constexpr char kOriginSection[] = "TAVO Systems";

/// LEDRANOV.INI in the program folder.
std::string packageSettingsPath();

/// Writes a key, making the file if need be. The value defaults to the maker's stamp with the date
/// and time; one that does not suit the type is a run-time error. A write that fails, or that a
/// line break in the section, key or value refuses, is told in the stop box that names the file.
void INI_WRITE(Opt<std::string_view> type = {}, Opt<std::string_view> section = {},
               Opt<std::string_view> key = {}, const Value& value = NIL,
               Opt<std::string> file = {});

/// Reads a key, making the file if need be. A missing key gives "", 0 or false; NIL comes after an
/// error box.
Value INI_READ(Opt<std::string_view> type = {}, Opt<std::string_view> section = {},
               Opt<std::string_view> key = {}, Opt<std::string> file = {});

/// A `TIniFile` for the file, which is made first if it is missing. NIL after an error box when the
/// package settings file cannot be made.
std::shared_ptr<TIniFile> INI_KORISTI(Opt<std::string> file = {});

/// A `TIniFile` for a file that exists; else NIL after an error box.
std::shared_ptr<TIniFile> INI_OTVORI(Opt<std::string> file = {});

/// The stop box of the settings functions.
void showSettingsError(std::string text, std::string title);

/// Tells the user that a settings file, by default the package settings file, could not be written.
void reportUnsavedSettings(Opt<std::string> file = {});

/// While one lives on this thread, package settings that cannot be made, and settings that cannot
/// be written, are reported only once, so that a function which reads or writes many keys does not
/// repeat the boxes for each.
class ReportOnce {
 public:
  ReportOnce();
  ~ReportOnce();
  ReportOnce(const ReportOnce&) = delete;
  ReportOnce& operator=(const ReportOnce&) = delete;
};

}  // namespace kreto::settings
