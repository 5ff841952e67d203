/*
 * Opens an existing file and moves bytes onward from the handle's current position. One transfer
 * may be smaller than asked, so `readAll` and `write` loop until everything is through, while
 * callers of `read` loop themselves. The destructor calls `close`, which gives up the handle.
 */
#include "runtime/system/file_stream.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "common/text.h"
#include "runtime/system/handle.h"

namespace kreto {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
/// Network drives refuse very large single reads and writes.
constexpr size_t kLargestTransfer = 4 * 1024 * 1024;

// Capping before the cast keeps a size beyond 32 bits from being truncated.
DWORD transferSize(size_t wanted) { return static_cast<DWORD>(std::min(wanted, kLargestTransfer)); }

OwnedHandle open(std::string_view path, FileStream::Mode mode) {
  using enum FileStream::Mode;
  const bool reads = mode == Read || mode == ReadAlone;
  const DWORD share = mode == ReadAlone ? FILE_SHARE_READ : kShareAll;
  return own(CreateFileW(toWide(path).c_str(), reads ? GENERIC_READ : GENERIC_WRITE, share, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace

FileStream::FileStream(std::string_view path, Mode mode) : handle_(open(path, mode).release()) {}

Opt<std::int64_t> FileStream::size() const {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(handle_, &size)) return {};
  return size.QuadPart;
}

size_t FileStream::read(std::span<char> buffer) {
  DWORD count;
  return ReadFile(handle_, buffer.data(), transferSize(buffer.size()), &count, nullptr) ? count : 0;
}

Opt<std::string> FileStream::readAll() {
  const Opt<std::int64_t> length = size();
  std::string content;
  if (!length || std::cmp_greater(*length, content.max_size())) return {};

  content.resize(static_cast<size_t>(*length));
  for (std::span<char> rest = content; !rest.empty();) {
    const size_t count = read(rest);
    // The file shrank or a read failed before `rest` was filled, so no partial content is
    // returned.
    if (count == 0) return {};
    rest = rest.subspan(count);
  }
  return content;
}

bool FileStream::write(std::string_view bytes) {
  for (size_t done = 0; done < bytes.size();) {
    DWORD count = 0;
    const bool written =
        WriteFile(handle_, &bytes[done], transferSize(bytes.size() - done), &count, nullptr);
    // Added before the check, so that a partial last write is rewound too: 10 MB goes as 4, 4 and
    // 2, and a failure after 8 moves back 8.
    done += count;
    if (!written || count == 0) {
      SetFilePointerEx(handle_, {.QuadPart = -static_cast<LONGLONG>(done)}, nullptr, FILE_CURRENT);
      return false;
    }
  }
  return true;
}

bool FileStream::flush() { return FlushFileBuffers(handle_); }

void FileStream::close() {
  // Clearing the handle makes a second call, such as the destructor's, harmless.
  if (handle_) CloseHandle(std::exchange(handle_, nullptr));
}

}  // namespace kreto
