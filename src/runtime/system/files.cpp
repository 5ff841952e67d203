#include "runtime/system/files.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>
#include <ranges>
#include <utility>

#include "common/text.h"
#include "runtime/system/file_stream.h"
#include "runtime/system/handle.h"
#include "runtime/system/windows_text.h"
#include "runtime/system/windows_time.h"

namespace kreto {
namespace {

constexpr std::chrono::seconds kPatienceWithReaders{2};
constexpr DWORD kMillisecondsBetweenRenames = 5;

Opt<DWORD> attributesOf(std::string_view path) {
  const DWORD attributes = GetFileAttributesW(toWide(path).c_str());
  return attributes == INVALID_FILE_ATTRIBUTES ? Opt<DWORD>() : attributes;
}

bool hasAnyAttribute(std::string_view path, DWORD attributes) {
  return (attributesOf(path).value_or(0) & attributes) != 0;
}

bool flushToDisk(std::string_view path) {
  return FileStream(path, FileStream::Mode::WriteExisting).flush();
}

/// Windows refuses to open for moving, and to rename over, a file that anybody has open, so such a
/// refusal is tried again for a while.
template <class Attempt>
bool retryWhileInUse(const Attempt& attempt) {
  const auto deadline = std::chrono::steady_clock::now() + kPatienceWithReaders;
  while (!attempt()) {
    const DWORD error = GetLastError();
    const bool inUse = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
    if (!inUse || std::chrono::steady_clock::now() >= deadline) return false;
    Sleep(kMillisecondsBetweenRenames);
  }
  return true;
}

bool renameOver(std::string_view source, std::string_view target, bool replace = true) {
  const std::wstring from = toWide(source);
  const std::wstring to = toWide(target);
  const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
  return retryWhileInUse([&] { return MoveFileExW(from.c_str(), to.c_str(), flags); });
}

/// The longest name of a file, in the UTF-8 bytes in which the drives under Wine count it, and
/// the longest path that the plain Windows functions take.
constexpr size_t kLongestName = 255;
constexpr size_t kLongestPath = MAX_PATH - 1;
constexpr size_t kCopyBlock = 1024 * 1024;
/// Of a 32-bit number, with room for the mark of a file set aside.
constexpr size_t kLongestNumber = 11;
/// Follows the number in the name of an old file that a replacement moved out of its place.
constexpr char kSetAsideMark = 'a';

/// The holder of a new file shares everything but deletes, so that nobody can remove or rename the
/// file under it while its writer reads and writes it. Windows heeds the sharing of a handle only
/// when it may read, write or delete.
constexpr DWORD kHolderAccess = GENERIC_READ;
constexpr DWORD kHolderShare = FILE_SHARE_READ | FILE_SHARE_WRITE;

/// What a replaced file keeps of its old one's security.
constexpr SECURITY_INFORMATION kAccessRights =
    OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
/// Enough for the descriptor of a file whose access list has a few entries.
constexpr size_t kUsualDescriptorSize = 512;

/// A name of code page 1250 has no letter past the first 65,536, which UTF-8 writes in three bytes.
size_t utf8Length(std::wstring_view text) {
  constexpr wchar_t kFirstOfTwoBytes = 0x80;
  constexpr wchar_t kFirstOfThreeBytes = 0x800;
  size_t length = 0;
  for (const wchar_t c : text) length += c < kFirstOfTwoBytes ? 1 : c < kFirstOfThreeBytes ? 2 : 3;
  return length;
}

bool fitsAsName(std::string_view folder, std::string_view name) {
  const std::wstring wide = toWide(name);
  return utf8Length(wide) <= kLongestName &&
         (folder.empty() ? 0 : folder.size() + 1) + wide.size() <= kLongestPath;
}

/// What every neighbour of `target` with this mark begins with; a number follows. A name that
/// leaves too little room is cut, and a hash of it tells two such names apart.
std::string stemOf(const std::string& target, std::string_view mark) {
  const std::string folder = folderOf(target);
  const std::string name = fileNameOf(target);
  const std::string ending = ".~" + std::string(mark);
  if (fitsAsName(folder, name + ending + std::string(kLongestNumber, '0'))) return name + ending;

  const std::string shortEnding = "~" + std::string(mark) + hashDigitsOf(name);
  std::string cut = name;
  while (!cut.empty() &&
         !fitsAsName(folder, cut + shortEnding + std::string(kLongestNumber, '0'))) {
    cut.pop_back();
  }
  return cut + shortEnding;
}

bool isNumber(std::wstring_view text) {
  return !text.empty() &&
         std::ranges::all_of(text, [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

OwnedHandle openAttributes(std::string_view path, DWORD access = 0) {
  return own(CreateFileW(toWide(path).c_str(), FILE_READ_ATTRIBUTES | access,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

/// The full path of an open file, links followed; `otherwise` where Windows cannot tell it.
std::string pathOfOpenFile(HANDLE file, const std::string& otherwise) {
  const std::string final = readWindowsText([&](wchar_t* buffer, DWORD capacity) {
    return GetFinalPathNameByHandleW(file, buffer, capacity, FILE_NAME_NORMALIZED);
  });
  if (final.starts_with("\\\\?\\UNC\\")) return "\\" + final.substr(7);
  if (final.starts_with("\\\\?\\")) return final.substr(4);
  return final.empty() ? otherwise : final;
}

/// The descriptor of the owner, group and access list of an open file; nothing when it may not be
/// read.
Opt<std::string> securityOf(HANDLE file) {
  std::string descriptor(kUsualDescriptorSize, '\0');
  DWORD needed = 0;
  while (!GetKernelObjectSecurity(file, kAccessRights, descriptor.data(),
                                  static_cast<DWORD>(descriptor.size()), &needed)) {
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || needed <= descriptor.size()) return {};
    descriptor.resize(needed);
  }
  descriptor.resize(GetSecurityDescriptorLength(descriptor.data()));
  return descriptor;
}

/// The full path of the file that `path` names, links followed, and its security where this
/// program may read it; `path` itself when there is no such file yet. Wine shows no attribute by
/// which a link to a file could be told.
OldFile oldFileAt(std::string_view path) {
  const std::string full = fullPath(path);
  OwnedHandle file = openAttributes(full, READ_CONTROL);
  if (!file && GetLastError() == ERROR_ACCESS_DENIED) file = openAttributes(full);
  if (!file) return {full, {}};
  return oldFileOf(file.get(), full);
}

bool isMissing(std::string_view path) {
  return !attributesOf(path) && GetLastError() == ERROR_FILE_NOT_FOUND;
}

/// What follows the stem in the name of an old file that a replacement set aside: a number and
/// the mark.
bool isSetAsideEnding(std::wstring_view ending) {
  return ending.size() > 1 && ending.back() == kSetAsideMark &&
         isNumber(ending.substr(0, ending.size() - 1));
}

/// Calls `visit` with the path and the ending of each file whose name is the stem's and more.
template <class Visit>
void forEachNeighbour(const std::string& stem, const Visit& visit) {
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(toWide(stem + "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  const Owned<HANDLE, FindClose> owner(search);
  const std::wstring folder = toWide(folderOf(stem));
  const size_t stemLength = toWide(fileNameOf(stem)).size();
  do {
    const std::wstring_view name = found.cFileName;
    if (name.size() > stemLength) visit(folder + L"\\" + found.cFileName, name.substr(stemLength));
  } while (FindNextFileW(search, &found));
}

/// Removes the neighbours of `target` that nobody holds: what killed programs left. An old file
/// that one of them set aside goes back instead, when its place is empty.
void removeLeftovers(const std::string& target, const std::string& stem) {
  forEachNeighbour(stem, [&](const std::wstring& path, std::wstring_view ending) {
    if (isNumber(ending)) {
      DeleteFileW(path.c_str());
    } else if (isSetAsideEnding(ending)) {
      if (!isMissing(target)) {
        DeleteFileW(path.c_str());
      } else {
        MoveFileExW(path.c_str(), toWide(target).c_str(), MOVEFILE_WRITE_THROUGH);
      }
    }
  });
}

/// Random, because programs on several computers may replace the same shared file. Held from the
/// start, so that it is never taken for a leftover.
std::string makeNeighbour(const std::string& stem, HANDLE& holder) {
  std::random_device random;
  for (int tries = 0; tries < 100; ++tries) {
    std::string neighbour = stem + std::to_string(random());
    holder = CreateFileW(toWide(neighbour).c_str(), kHolderAccess, kHolderShare, nullptr,
                         CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (holder != INVALID_HANDLE_VALUE) return neighbour;
    if (GetLastError() != ERROR_FILE_EXISTS) break;
  }
  holder = nullptr;
  return {};
}

/// Gives the new file the owner, group and access list of the old one, as replacing a file in
/// place would keep them. Where this program may not set the owner, the access list goes alone;
/// where it may not do that either, the new file keeps what its folder gave it.
void keepAccessRights(const Opt<std::string>& old, HANDLE replacement, std::string_view path) {
  if (!old || old == securityOf(replacement)) return;
  const std::wstring wide = toWide(path);
  std::string descriptor = *old;
  if (!SetFileSecurityW(wide.c_str(), kAccessRights, descriptor.data())) {
    SetFileSecurityW(wide.c_str(), DACL_SECURITY_INFORMATION, descriptor.data());
  }
}

/// The name that the rename of an open file takes: the whole path, with its root spelt out.
std::wstring kernelPathOf(std::string_view path) {
  const std::wstring wide = toWide(path);
  return wide.starts_with(L"\\\\") ? L"\\??\\UNC" + wide.substr(1) : L"\\??\\" + wide;
}

/// Renames the file that `file` holds, which must have been opened to be deleted. The handle goes
/// with the file.
bool renameHeld(HANDLE file, std::string_view target, bool replace) {
  const std::wstring name = kernelPathOf(target);
  const size_t bytes = name.size() * sizeof(wchar_t);
  std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + bytes);
  auto* const info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  info->ReplaceIfExists = replace;
  info->RootDirectory = nullptr;
  info->FileNameLength = static_cast<DWORD>(bytes);
  std::memcpy(info->FileName, name.data(), bytes);
  return SetFileInformationByHandle(file, FileRenameInfo, info, static_cast<DWORD>(buffer.size()));
}

}  // namespace

std::string fileNameOf(std::string_view path) {
  const size_t backslash = path.rfind('\\');
  return std::string(backslash == path.npos ? path : path.substr(backslash + 1));
}

std::string folderOf(std::string_view path) {
  const size_t backslash = path.rfind('\\');
  return std::string(path.substr(0, backslash == path.npos ? 0 : backslash));
}

std::string fullPath(std::string_view path) {
  const std::wstring wide = toWide(path);
  return readWindowsText([&](wchar_t* buffer, DWORD capacity) {
    return GetFullPathNameW(wide.c_str(), capacity, buffer, nullptr);
  });
}

Opt<std::string> finalPathOf(std::string_view path) {
  const std::string full = fullPath(path);
  const OwnedHandle file = openAttributes(full);
  if (!file) return {};
  return pathOfOpenFile(file.get(), full);
}

bool fileExists(std::string_view path) {
  const Opt<DWORD> attributes = attributesOf(path);
  return attributes && !(*attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool folderExists(std::string_view path) { return hasAnyAttribute(path, FILE_ATTRIBUTE_DIRECTORY); }

Opt<std::string> readFile(std::string_view path) {
  return FileStream(path, FileStream::Mode::Read).readAll();
}

std::string markedNeighbourOf(std::string_view target, std::string_view mark) {
  const std::string path(target);
  const std::string folder = folderOf(path);
  const std::string stem = stemOf(path, mark);
  return folder.empty() ? stem : folder + "\\" + stem;
}

OldFile oldFileOf(void* file, std::string_view path) {
  return {pathOfOpenFile(file, fullPath(path)), securityOf(file)};
}

namespace {

bool writeReplacement(Replacement& replacement, std::string_view content) {
  return FileStream(replacement.path(), FileStream::Mode::WriteExisting).write(content) &&
         replacement.commit();
}

}  // namespace

bool replaceFile(std::string_view path, std::string_view content) {
  Replacement replacement(path);
  return writeReplacement(replacement, content);
}

bool replaceFile(OldFile old, std::string_view content) {
  Replacement replacement(std::move(old));
  return writeReplacement(replacement, content);
}

bool writeInPlace(std::string_view path, std::string_view content) {
  const auto writeAt = [](HANDLE file, std::int64_t offset, std::string_view bytes) {
    if (!SetFilePointerEx(file, {.QuadPart = offset}, nullptr, FILE_BEGIN)) return false;
    for (DWORD count = 0; !bytes.empty(); bytes.remove_prefix(count)) {
      if (!WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr) ||
          count == 0) {
        return false;
      }
    }
    return true;
  };
  const auto endAt = [](HANDLE file, std::int64_t size) {
    return SetFilePointerEx(file, {.QuadPart = size}, nullptr, FILE_BEGIN) && SetEndOfFile(file);
  };

  const OwnedHandle file = own(CreateFileW(toWide(path).c_str(), GENERIC_WRITE,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size;
  if (!file || !GetFileSizeEx(file.get(), &size)) return false;
  const std::int64_t old = size.QuadPart;
  const auto length = static_cast<std::int64_t>(content.size());
  if (length > old && !writeAt(file.get(), old, content.substr(static_cast<size_t>(old)))) {
    endAt(file.get(), old);
    return false;
  }
  return writeAt(file.get(), 0,
                 content.substr(0, static_cast<size_t>(length > old ? old : length))) &&
         endAt(file.get(), length) && FlushFileBuffers(file.get());
}

Replacement::Replacement(std::string_view target, std::string_view mark)
    : Replacement(target.empty() ? OldFile() : oldFileAt(target), mark) {}

Replacement::Replacement(OldFile old, std::string_view mark) {
  if (old.path.empty()) return;
  target_ = std::move(old.path);
  oldSecurity_ = std::move(old.security);
  stem_ = markedNeighbourOf(target_, mark);
  removeLeftovers(target_, stem_);
  HANDLE holder = nullptr;
  path_ = makeNeighbour(stem_, holder);
  holder_ = holder;
}

Replacement::~Replacement() {
  release();
  if (!committed_ && !path_.empty()) removeFile(path_);
}

void Replacement::release() {
  if (holder_) CloseHandle(std::exchange(holder_, nullptr));
}

bool Replacement::prepare() {
  if (!holder_) return false;
  const Opt<DWORD> old = attributesOf(target_);
  if (old && (*old & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))) return false;
  if (!flushToDisk(path_)) return false;
  if (old) keepAccessRights(oldSecurity_, holder_, path_);
  const DWORD kept = old.value_or(0) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  return kept == 0 || SetFileAttributesW(toWide(path_).c_str(), kept | FILE_ATTRIBUTE_ARCHIVE);
}

bool Replacement::moveIn(bool replace) {
  release();
  committed_ = renameOver(path_, target_, replace);
  return committed_;
}

bool Replacement::commit() { return prepare() && moveIn(/*replace=*/true); }

namespace {

/// An old file moved out of its place, and held from that moment until it goes back or is
/// removed, so that nobody takes it for a leftover meanwhile.
class SetAside {
 public:
  SetAside(std::string target, OwnedHandle holder)
      : target_(std::move(target)), holder_(std::move(holder)) {}

  /// Empty when the file cannot be moved, as somebody holds it beyond a reader's moment.
  static Opt<SetAside> move(const std::string& target, const std::string& place) {
    const std::wstring wide = toWide(target);
    OwnedHandle holder;
    const bool opened = retryWhileInUse([&] {
      holder = own(CreateFileW(wide.c_str(), DELETE, kHolderShare, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
      return holder != nullptr;
    });
    if (!opened || !renameHeld(holder.get(), place, /*replace=*/false)) return {};
    return SetAside(target, std::move(holder));
  }

  void putBack() {
    renameHeld(holder_.get(), target_, /*replace=*/false);
    holder_.reset();
  }

  void remove() {
    FILE_DISPOSITION_INFO removal{.DeleteFile = TRUE};
    SetFileInformationByHandle(holder_.get(), FileDispositionInfo, &removal, sizeof removal);
    holder_.reset();
  }

 private:
  std::string target_;
  OwnedHandle holder_;
};

}  // namespace

bool commitTogether(std::span<Replacement* const> replacements) {
  if (replacements.empty()) return true;
  for (Replacement* replacement : replacements) {
    if (!replacement->prepare()) return false;
  }
  if (replacements.size() == 1) return replacements.front()->moveIn(/*replace=*/true);

  // Every old file is set aside before the first new one goes in, and the first target goes in
  // last: while it is missing, what a kill left can be put back whole.
  const Replacement& first = *replacements.front();
  const std::string number = first.path_.substr(first.stem_.size()) + kSetAsideMark;
  std::vector<SetAside> asides;
  std::vector<Replacement*> movedIn;
  const auto undo = [&] {
    for (const Replacement* replacement : movedIn) removeFile(replacement->target());
    for (SetAside& aside : asides) aside.putBack();
    return false;
  };
  for (const Replacement* replacement : replacements) {
    if (!attributesOf(replacement->target())) continue;
    Opt<SetAside> aside = SetAside::move(replacement->target(), replacement->stem_ + number);
    if (!aside) return undo();
    asides.push_back(std::move(*aside));
  }
  for (Replacement* replacement : std::views::reverse(replacements)) {
    if (!replacement->moveIn(/*replace=*/false)) return undo();
    movedIn.push_back(replacement);
  }
  for (SetAside& aside : asides) aside.remove();
  return true;
}

bool putBackSetAside(std::span<const std::string> targets, std::string_view mark) {
  if (targets.empty() || !isMissing(targets.front())) return false;
  const std::string first = fullPath(targets.front());
  Opt<std::string> ending;
  forEachNeighbour(markedNeighbourOf(first, mark),
                   [&](const std::wstring&, std::wstring_view found) {
                     if (!ending && isSetAsideEnding(found)) ending = fromWide(found);
                   });
  if (!ending || !renameOver(markedNeighbourOf(first, mark) + *ending, first, false)) return false;
  for (const std::string& target : targets.subspan(1)) {
    const std::string full = fullPath(target);
    const std::string aside = markedNeighbourOf(full, mark) + *ending;
    if (attributesOf(aside)) renameOver(aside, full);
  }
  return true;
}

bool copyFile(std::string_view source, std::string_view target) {
  const Opt<FileEntry> entry = findEntry(source);
  FileStream from(source, FileStream::Mode::Read);
  Replacement replacement(target);
  FileStream to(replacement.path(), FileStream::Mode::WriteExisting);
  if (!entry || entry->isFolder() || !from.isOpen() || !to.isOpen()) return false;
  std::vector<char> block(kCopyBlock);
  for (size_t count; (count = from.read(block)) > 0;) {
    if (!to.write({block.data(), count})) return false;
  }
  // A read that failed reads as the end, so the lengths tell.
  if (to.size() != from.size()) return false;
  from.close();
  to.close();
  return setLastWrite(replacement.path(), entry->lastWrite) && replacement.commit();
}

bool setLastWrite(std::string_view path, const Moment& moment) {
  const Opt<FILETIME> time = fileTimeOf(moment);
  const OwnedHandle file = own(CreateFileW(toWide(path).c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr,
                                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return time && file && SetFileTime(file.get(), nullptr, nullptr, &*time);
}

bool removeFile(std::string_view path) { return DeleteFileW(toWide(path).c_str()); }

bool makeFolder(std::string_view path) { return CreateDirectoryW(toWide(path).c_str(), nullptr); }

bool removeFolder(std::string_view path) { return RemoveDirectoryW(toWide(path).c_str()); }

std::string currentFolder() {
  return readWindowsText(
      [](wchar_t* buffer, DWORD capacity) { return GetCurrentDirectoryW(capacity, buffer); });
}

bool setCurrentFolder(std::string_view path) {
  return SetCurrentDirectoryW((toWide(path) + (path.ends_with(':') ? L"\\" : L"")).c_str());
}

}  // namespace kreto
