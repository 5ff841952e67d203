#include "runtime/system/files.h"

#include <windows.h>

#include <chrono>
#include <random>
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

bool writeNewFile(std::string_view path, std::string_view content) {
  FileStream file(path, FileStream::Mode::WriteNew);
  return file.isOpen() && file.write(content);
}

bool flushToDisk(std::string_view path) {
  return FileStream(path, FileStream::Mode::WriteExisting).flush();
}

/// Windows refuses to rename over a file that anybody has open, so that refusal is tried again.
bool renameOver(std::string_view source, std::string_view target) {
  const std::wstring from = toWide(source);
  const std::wstring to = toWide(target);
  const auto deadline = std::chrono::steady_clock::now() + kPatienceWithReaders;
  while (
      !MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD error = GetLastError();
    const bool inUse = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
    if (!inUse || std::chrono::steady_clock::now() >= deadline) return false;
    Sleep(kMillisecondsBetweenRenames);
  }
  return true;
}

/// Random, because programs on several computers may replace the same shared file.
std::string unusedNeighbourOf(const std::string& target, std::string_view mark) {
  std::random_device random;
  for (;;) {
    std::string neighbour = target + ".~" + std::string(mark) + std::to_string(random());
    if (!attributesOf(neighbour)) return neighbour;
  }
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

bool fileExists(std::string_view path) {
  const Opt<DWORD> attributes = attributesOf(path);
  return attributes && !(*attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool folderExists(std::string_view path) { return hasAnyAttribute(path, FILE_ATTRIBUTE_DIRECTORY); }

Opt<std::string> readFile(std::string_view path) {
  FileStream file(path, FileStream::Mode::Read);
  const Opt<std::int64_t> size = file.size();
  std::string content;
  if (!size || std::cmp_greater(*size, content.max_size())) return {};

  content.resize(static_cast<size_t>(*size));
  for (std::span<char> rest = content; !rest.empty();) {
    const size_t count = file.read(rest);
    if (count == 0) return {};
    rest = rest.subspan(count);
  }
  return content;
}

bool replaceFile(std::string_view path, std::string_view content) {
  Replacement replacement(path);
  return writeNewFile(replacement.path(), content) && replacement.commit();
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
    : target_(target), path_(unusedNeighbourOf(target_, mark)) {}

Replacement::~Replacement() {
  if (!committed_) removeFile(path_);
}

bool Replacement::commit() {
  committed_ = !hasAnyAttribute(target_, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY) &&
               flushToDisk(path_) && renameOver(path_, target_);
  return committed_;
}

bool copyFile(std::string_view source, std::string_view target) {
  Replacement replacement(target);
  const std::wstring copy = toWide(replacement.path());
  if (!CopyFileW(toWide(source).c_str(), copy.c_str(), /*bFailIfExists=*/TRUE)) return false;
  SetFileAttributesW(copy.c_str(), FILE_ATTRIBUTE_ARCHIVE);
  return replacement.commit();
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
