#include "environment/folder_removal.h"

#include <algorithm>

#include "common/text.h"
#include "runtime/system/files.h"

namespace kreto::environment {
namespace {

/// Whether a full path without a closing backslash is "E:" or "\\SERVER\SHARE", be it in Windows'
/// form for long paths.
bool isRoot(std::string_view path) {
  constexpr int kBackslashesOfShare = 3;
  const std::string plain = replaceAll(upper(path), R"(\\?\UNC\)", R"(\\)");
  return std::ranges::count(plain, '\\') <= (plain.starts_with(R"(\\)") ? kBackslashesOfShare : 0);
}

bool removeTree(const std::string& path, const FileEntry& entry) {
  if (!entry.isFolder()) return removeFile(path);
  if (!entry.isLink) {
    for (const FileEntry& inner : listFilesAndFolders(path + "\\*.*")) {
      if (!removeTree(path + "\\" + inner.name, inner)) return false;
    }
  }
  return removeFolder(path);
}

}  // namespace

void REMOVE_FOLDER(Opt<std::string> folder) {
  // A drive alone means its root here, but the drive's current folder to Windows.
  const std::string name = trimRight(folder.value_or(""));
  if (isBlank(name) || name.ends_with(':')) return;

  std::string path = fullPath(name);
  path.erase(path.find_last_not_of('\\') + 1);
  if (isRoot(path)) return;

  const Opt<FileEntry> entry = findEntry(path);
  if (entry && entry->isFolder()) removeTree(path, *entry);
}

}  // namespace kreto::environment
