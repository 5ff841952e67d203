#include "runtime/tables/disk_file.h"

#include <windows.h>

#include <utility>

#include "common/error.h"
#include "common/text.h"
#include "runtime/system/files.h"
#include "runtime/system/handle.h"

namespace kreto::tables {
namespace {

constexpr DWORD kMillisecondsBetweenLocks = 1;

/// The run-time error for what Windows has just refused.
[[noreturn]] void failTo(const char* action, std::string_view path) {
  const DWORD code = GetLastError();
  fail(Error{.description = std::string(path) + " cannot be " + action,
             .subCode = code == ERROR_LOCK_VIOLATION ? kFileBusy : kFileRefused,
             .systemCode = code});
}

/// With the place in the request, a read or a write is one system call.
OVERLAPPED at(std::uint64_t offset) {
  const ULARGE_INTEGER place{.QuadPart = offset};
  OVERLAPPED request{};
  request.Offset = place.LowPart;
  request.OffsetHigh = place.HighPart;
  return request;
}

class DiskFile : public File {
 public:
  DiskFile(std::string path, bool shared, OwnedHandle handle)
      : File(std::move(path), shared), handle_(std::move(handle)) {}

  std::intptr_t handle() const override { return reinterpret_cast<std::intptr_t>(handle_.get()); }

  std::uint64_t size() const override {
    LARGE_INTEGER size;
    if (!GetFileSizeEx(handle_.get(), &size)) failTo("read", path());
    return size.QuadPart;
  }

  size_t readSome(std::uint64_t offset, std::span<char> bytes) const override {
    OVERLAPPED request = at(offset);
    DWORD read = 0;
    if (!ReadFile(handle_.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, &request) &&
        GetLastError() != ERROR_HANDLE_EOF) {
      failTo("read", path());
    }
    return read;
  }

  void write(std::uint64_t offset, std::string_view bytes) override {
    OVERLAPPED request = at(offset);
    const auto size = static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    isFlushed_ = false;
    if (!WriteFile(handle_.get(), bytes.data(), size, &written, &request)) {
      failTo("written", path());
    }
    // Windows writes less than it was given only when the disk has no room for the rest.
    if (written != size) {
      SetLastError(ERROR_DISK_FULL);
      failTo("written", path());
    }
  }

  void truncate(std::uint64_t size) override {
    const LARGE_INTEGER end{.QuadPart = static_cast<LONGLONG>(size)};
    isFlushed_ = false;
    if (!SetFilePointerEx(handle_.get(), end, nullptr, FILE_BEGIN) ||
        !SetEndOfFile(handle_.get())) {
      failTo("written", path());
    }
  }

  void flush() override {
    if (!isFlushed_ && !FlushFileBuffers(handle_.get())) failTo("written", path());
    isFlushed_ = true;
  }

  bool lock(ByteRange range, std::chrono::seconds patience) override {
    Opt<std::chrono::steady_clock::time_point> deadline;
    while (!LockFile(handle_.get(), range.offset, 0, range.length, 0)) {
      if (GetLastError() != ERROR_LOCK_VIOLATION) failTo("locked", path());
      const auto now = std::chrono::steady_clock::now();
      if (!deadline) deadline = now + patience;
      if (now >= *deadline) return false;
      Sleep(kMillisecondsBetweenLocks);
    }
    return true;
  }

  void unlock(ByteRange range) override {
    if (!UnlockFile(handle_.get(), range.offset, 0, range.length, 0)) failTo("unlocked", path());
  }

 private:
  OwnedHandle handle_;
  bool isFlushed_ = true;
};

OwnedHandle openHandle(const std::wstring& path, Access access, DWORD disposition) {
  return own(CreateFileW(path.c_str(), GENERIC_READ | (access.readOnly ? 0 : GENERIC_WRITE),
                         access.exclusive ? 0 : FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
}

void writeNeighbour(const NewFile& file, const std::string& neighbour) {
  // Shared with its holder, the `Replacement`.
  OwnedHandle handle = openHandle(toWide(neighbour), {}, OPEN_EXISTING);
  if (!handle) failTo("created", file.path);
  DiskFile written(file.path, false, std::move(handle));
  file.fill(written);
}

bool isReadOnly(const std::string& path) {
  return findEntry(path).value_or(FileEntry()).attributes.find('R') != std::string::npos;
}

/// Names the cause, where it can: a read-only file, or one that somebody has open.
[[noreturn]] void failToReplace(const std::vector<NewFile>& files) {
  for (const NewFile& file : files) {
    if (isReadOnly(file.path)) {
      SetLastError(ERROR_ACCESS_DENIED);
      failTo("replaced", file.path);
    }
  }
  for (const NewFile& file : files) {
    if (fileExists(file.path)) openFile(file.path, {.exclusive = true});
  }
  fail(Error{.description = files.front().path + " cannot be replaced", .subCode = kFileRefused});
}

}  // namespace

std::unique_ptr<File> openFile(const std::string& path, Access access) {
  const std::wstring wide = toWide(path);
  OwnedHandle handle = openHandle(wide, access, OPEN_EXISTING);
  if (!handle && GetLastError() == ERROR_SHARING_VIOLATION) failBusy(path);
  if (!handle) failTo("opened", path);
  return std::make_unique<DiskFile>(path, !access.exclusive, std::move(handle));
}

void rewriteFiles(const std::vector<NewFile>& files) {
  failAfterUnwinding([&] {
    std::vector<std::unique_ptr<Replacement>> replacements;
    std::vector<Replacement*> all;
    for (const NewFile& file : files) {
      all.push_back(
          replacements.emplace_back(std::make_unique<Replacement>(file.path, kNeighbourMark))
              .get());
      writeNeighbour(file, all.back()->path());
    }
    if (!commitTogether(all)) failToReplace(files);
  });
}

}  // namespace kreto::tables
