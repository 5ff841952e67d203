/*
 * Turns the names of tables and indexes into full paths, using settings that the whole process
 * shares. `pathToCreate` goes by the default folder alone; `pathToOpen` starts from the same path
 * and then tries the search path in order. Looking for a table, even through `tableExists`, can
 * change the disk, because a missing one may be put back from files set aside.
 */
#include "runtime/tables/locations.h"

#include "common/text.h"
#include "runtime/system/files.h"
#include "runtime/tables/disk_file.h"

namespace kreto::tables {
namespace {

constexpr char kMemoExtension[] = ".DBT";
constexpr char kSeparators[] = "\\/:";

struct Locations {
  std::string defaultFolder;
  std::string searchPath;
  std::string driver = kDriverName;
};

Locations& locations() {
  // The object is never destroyed, so the settings can still be read while other statics are torn
  // down at exit.
  static auto& state = *new Locations;
  return state;
}

std::string_view withoutExtension(std::string_view path) {
  // A dot counts only after the last separator, so `C:\A.B\FILE` has no extension.
  const size_t last = path.find_last_of(std::string(kSeparators) + ".");
  return last != path.npos && path[last] == '.' ? path.substr(0, last) : path;
}

std::string pathIn(std::string folder, std::string_view name, std::string_view extension) {
  std::string file = trim(name);
  // A name that ends in a dot, such as `CUST.`, counts as having an extension and gets none added.
  if (withoutExtension(file) == file) file += extension;
  if (folder.empty() || file.find_first_of(kSeparators) != file.npos) return fullPath(file);
  return fullPath(folder + "\\" + file);
}

}  // namespace

std::string defaultFolder() { return locations().defaultFolder; }
void setDefaultFolder(std::string_view folder) { locations().defaultFolder = trim(folder); }

std::string searchPath() { return locations().searchPath; }
void setSearchPath(std::string_view folders) { locations().searchPath = folders; }

std::string driver() { return locations().driver; }
void setDriver(std::string_view name) { locations().driver = upper(trim(name)); }

std::string pathToCreate(std::string_view name, std::string_view extension) {
  return pathIn(defaultFolder(), name, extension);
}

std::string pathToOpen(std::string_view name, std::string_view extension) {
  const auto isThere = [&](const std::string& path) {
    return fileExists(path) || (extension == kTableExtension && putBackSetAsideTable(path));
  };
  const std::string first = pathToCreate(name, extension);
  if (isThere(first) || searchPath().empty()) return first;
  for (const std::string& folder : split(searchPath(), ";")) {
    const std::string path = pathIn(trim(folder), name, extension);
    // A blank part, as in `C:\A;;C:\B`, is skipped, since `pathIn` would take it for the current
    // folder.
    if (!isBlank(folder) && isThere(path)) return path;
  }
  return first;
}

bool tableExists(std::string_view name) { return fileExists(pathToOpen(name)); }

std::string memoPathOf(std::string_view tablePath) {
  return std::string(withoutExtension(tablePath)) + kMemoExtension;
}

bool putBackSetAsideTable(const std::string& tablePath) {
  const std::string files[] = {tablePath, memoPathOf(tablePath)};
  return putBackSetAside(files, kNeighbourMark);
}

std::string aliasOf(std::string_view tablePath) {
  return upper(fileNameOf(withoutExtension(tablePath)));
}

}  // namespace kreto::tables
