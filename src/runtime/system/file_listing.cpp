#include <windows.h>

#include <algorithm>
#include <utility>

#include "common/text.h"
#include "runtime/system/files.h"
#include "runtime/system/handle.h"
#include "runtime/system/windows_time.h"

namespace kreto {
namespace {

constexpr std::pair<DWORD, char> kAttributeLetters[] = {
    {FILE_ATTRIBUTE_ARCHIVE, 'A'},  {FILE_ATTRIBUTE_DIRECTORY, 'D'}, {FILE_ATTRIBUTE_HIDDEN, 'H'},
    {FILE_ATTRIBUTE_READONLY, 'R'}, {FILE_ATTRIBUTE_SYSTEM, 'S'},
};
constexpr DWORD kNeverListed = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

/// `Facts` is either of Windows' two records of a directory entry.
template <class Facts>
FileEntry entryOf(std::string name, const Facts& facts) {
  FileEntry entry;
  entry.name = std::move(name);
  entry.size = std::int64_t{facts.nFileSizeHigh} << 32 | facts.nFileSizeLow;
  entry.lastWrite = localMomentOf(facts.ftLastWriteTime);
  for (const auto& [attribute, letter] : kAttributeLetters) {
    if (facts.dwFileAttributes & attribute) entry.attributes += letter;
  }
  entry.isLink = facts.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT;
  return entry;
}

/// As in Windows, a "?" may stand for nothing before a full stop or the end of the name, and a full
/// stop for nothing at the end: "*.*" takes a name without an extension too.
bool matchesMask(std::string_view name, std::string_view mask) {
  // Which lengths of the name's beginning the mask so far can stand for.
  std::vector<bool> reached(name.size() + 1);
  reached[0] = true;
  for (const char symbol : mask) {
    std::vector<bool> next(reached.size());
    for (size_t length = 0; length <= name.size(); ++length) {
      if (!reached[length]) continue;
      if (symbol == '*') {
        std::fill(next.begin() + length, next.end(), true);
        break;
      }
      if (length == name.size()) {
        if (symbol == '?' || symbol == '.') next[length] = true;
      } else if (symbol == '?') {
        next[name[length] == '.' ? length : length + 1] = true;
      } else if (upper(symbol) == upper(name[length])) {
        next[length + 1] = true;
      }
    }
    reached = std::move(next);
  }
  return reached.back();
}

/// Where the mask of a pattern begins, behind its folder or its drive.
size_t maskPosition(std::string_view pattern) {
  const size_t separator = pattern.find_last_of("\\/:");
  return separator == pattern.npos ? 0 : separator + 1;
}

Opt<std::vector<FileEntry>> list(std::string_view pattern, DWORD leftOut) {
  std::vector<FileEntry> entries;
  WIN32_FIND_DATAW found;
  const HANDLE first = FindFirstFileW(toWide(pattern).c_str(), &found);
  if (first == INVALID_HANDLE_VALUE) {
    return GetLastError() == ERROR_FILE_NOT_FOUND ? Opt<std::vector<FileEntry>>(entries)
                                                  : std::nullopt;
  }

  const Owned<HANDLE, FindClose> search(first);
  const std::string_view mask = pattern.substr(maskPosition(pattern));
  do {
    std::string name = fromWide(found.cFileName);
    if (found.dwFileAttributes & leftOut || name == "." || name == "..") continue;
    // Windows has matched the short names as well.
    if (matchesMask(name, mask)) entries.push_back(entryOf(std::move(name), found));
  } while (FindNextFileW(search.get(), &found));

  if (GetLastError() != ERROR_NO_MORE_FILES) return {};
  return entries;
}

}  // namespace

Opt<FileEntry> findEntry(std::string_view path) {
  WIN32_FILE_ATTRIBUTE_DATA facts;
  if (!GetFileAttributesExW(toWide(path).c_str(), GetFileExInfoStandard, &facts)) return {};
  return entryOf(fileNameOf(path), facts);
}

Opt<std::vector<FileEntry>> tryListFiles(std::string_view pattern) {
  return list(pattern, kNeverListed | FILE_ATTRIBUTE_DIRECTORY);
}

std::vector<FileEntry> listFiles(std::string_view pattern) {
  return tryListFiles(pattern).value_or(std::vector<FileEntry>());
}

std::vector<FileEntry> listFilesAndFolders(std::string_view pattern) {
  return list(pattern, kNeverListed).value_or(std::vector<FileEntry>());
}

void removeFiles(std::string_view pattern) {
  const std::string folder(pattern.substr(0, maskPosition(pattern)));
  for (const FileEntry& file : listFiles(pattern)) removeFile(folder + file.name);
}

}  // namespace kreto
