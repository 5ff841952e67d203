#pragma once

// Where the files of tables are looked for and made. A name without an extension gets the usual
// one, and a name with a drive or a folder in it is taken as it stands.

#include <string>
#include <string_view>

namespace kreto::tables {

inline constexpr char kTableExtension[] = ".DBF";
inline constexpr char kIndexExtension[] = ".NTX";

/// Where a bare name is created and first looked for; the current folder while it is empty.
std::string defaultFolder();
void setDefaultFolder(std::string_view folder);

/// The folders, separated by ";", where a bare name is looked for next.
std::string searchPath();
void setSearchPath(std::string_view folders);

inline constexpr char kDriverName[] = "DBFNTX";
/// The name of the default driver, which programs note and put back. Under any name a table is a
/// DBF file with NTX indexes.
std::string driver();
void setDriver(std::string_view name);

/// The full path at which a file of this name is created.
std::string pathToCreate(std::string_view name, std::string_view extension = kTableExtension);
/// The full path at which it is found; `pathToCreate` when it is nowhere. A table whose files a
/// program that was killed while it made the table anew left set aside is put back first.
std::string pathToOpen(std::string_view name, std::string_view extension = kTableExtension);
bool tableExists(std::string_view name);

/// The path of the memo file that belongs to a table file.
std::string memoPathOf(std::string_view tablePath);
/// Gives the table and its memo file back the old files that a killed `create` set aside, where
/// the table is missing; true when it did.
bool putBackSetAsideTable(const std::string& tablePath);
/// The alias that a table gets from its file: the name without folder and extension, in capitals.
std::string aliasOf(std::string_view tablePath);

}  // namespace kreto::tables
