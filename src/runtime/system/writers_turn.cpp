#include "runtime/system/writers_turn.h"

#include <windows.h>

#include <chrono>
#include <random>
#include <string>

#include "common/text.h"
#include "common/value.h"
#include "runtime/system/files.h"
#include "runtime/system/handle.h"

namespace kreto {
namespace {

constexpr std::chrono::seconds kPatience{3};
constexpr DWORD kMillisecondsBetweenTries = 1;
/// After a spent file, each writer waits a little longer, by chance, than the others.
constexpr DWORD kMostMillisecondsAdded = 2;
constexpr char kTurnMark[] = "turn";
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

using Clock = std::chrono::steady_clock;

/// A writer marks the lock file as spent before its turn ends, by its time of change, which needs
/// no room on the disk: 1 January 1980, in 100 ns since 1601. Writers that opened the file
/// meanwhile let it go.
constexpr LONGLONG kSpentTime = 119'600'064'000'000'000;

bool spend(HANDLE file) {
  FILE_BASIC_INFO spent{.LastWriteTime = {.QuadPart = kSpentTime}};
  return SetFileInformationByHandle(file, FileBasicInfo, &spent, sizeof spent);
}

/// Nothing when Windows does not tell.
Opt<bool> isSpent(HANDLE file) {
  FILE_BASIC_INFO information;
  if (!GetFileInformationByHandleEx(file, FileBasicInfo, &information, sizeof information)) {
    return {};
  }
  return information.LastWriteTime.QuadPart == kSpentTime;
}

/// Removed when its last handle closes. Where the system keeps the name until then, and others can
/// still open the file by it, they find it spent. Only its own writer removes it: under Wine, a
/// removal that another computer asked for takes whatever file has that name when it is done.
bool removeOnClose(HANDLE file) {
  FILE_DISPOSITION_INFO removal{.DeleteFile = TRUE};
  return SetFileInformationByHandle(file, FileDispositionInfo, &removal, sizeof removal);
}

/// A file that the writer before is removing may not be opened until it is gone.
bool isBeingRemoved(const std::wstring& path, DWORD error) {
  return (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION) &&
         GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool lockBefore(HANDLE file, Clock::time_point deadline) {
  while (!LockFile(file, 0, 0, 1, 0)) {
    if (GetLastError() != ERROR_LOCK_VIOLATION || Clock::now() >= deadline) return false;
    Sleep(kMillisecondsBetweenTries);
  }
  return true;
}

/// The lock file, locked and not spent. It is removed and spent when the turn ends, in that order,
/// so that a writer killed meanwhile leaves either a file that goes with its handle or one that is
/// the turn of the next.
class Turn {
 public:
  explicit Turn(OwnedHandle file) : file_(std::move(file)) {}
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;

  ~Turn() {
    // One that cannot be removed stays unspent, for the next turn. The lock goes with the handle.
    if (removeOnClose(file_.get())) spend(file_.get());
  }

 private:
  OwnedHandle file_;
};

}  // namespace

bool inWritersTurn(std::string_view target, const std::function<bool()>& write) {
  const std::wstring path = toWide(markedNeighbourOf(target, kTurnMark));
  const Clock::time_point deadline = Clock::now() + kPatience;
  std::minstd_rand pause(GetCurrentThreadId());
  for (;;) {
    // Opened for writing, as a byte-range lock holds between computers only on such a handle.
    OwnedHandle file =
        own(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, kShareAll, nullptr,
                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file && !isBeingRemoved(path, GetLastError())) return false;
    if (file && lockBefore(file.get(), deadline)) {
      if (isSpent(file.get()) == false) {
        const Turn turn(std::move(file));
        return write();
      }
    }
    file.reset();
    if (Clock::now() >= deadline) return false;
    // The spent file goes only once every writer of this computer has let it go, so they do not
    // all come back at the same moment.
    Sleep(kMillisecondsBetweenTries + pause() % (kMostMillisecondsAdded + 1));
  }
}

}  // namespace kreto
