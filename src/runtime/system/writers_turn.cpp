#include "runtime/system/writers_turn.h"

#include <windows.h>

#include <chrono>
#include <random>
#include <string>

#include "common/text.h"
#include "common/value.h"
#include "runtime/system/files.h"
#include "runtime/system/handle.h"
#include "runtime/system/swappable.h"

namespace kreto {
namespace {

constexpr std::chrono::seconds kPatience{3};
constexpr DWORD kMillisecondsBetweenTries = 1;
/// After a spent file, each writer waits a little longer, by chance, than the others.
constexpr DWORD kMostMillisecondsAdded = 2;
constexpr char kTurnMark[] = "TURN";
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
/// The byte of a target that holds the turn where no turn file can be made: nobody reads or writes
/// a settings file there, and a lock holds past the end of a file.
constexpr DWORD kTurnByteOfTarget = 0xFFFFFFFE;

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

HANDLE openAsWindowsDoes(const std::wstring& path, DWORD disposition) {
  // Opened for writing, as a byte-range lock holds between computers only on such a handle.
  return CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, kShareAll, nullptr,
                     disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

Swappable<HANDLE(const std::wstring&, DWORD)>& turnFileOpening() {
  static Swappable<HANDLE(const std::wstring&, DWORD)> opening(openAsWindowsDoes);
  return opening;
}

/// Windows refuses to open a file whose removal is pending, and it may refuse so for a moment.
bool mayBeBeingRemoved(DWORD error) {
  return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ||
         error == ERROR_DELETE_PENDING;
}

struct TurnFile {
  enum State { Open, BeingRemoved, FolderTakesNone, Refused } state;
  OwnedHandle file;
};

/// Whether the folder of the turn file takes a new file, by one that goes with its handle.
bool takesANewFile(const std::wstring& turnFile) {
  const std::wstring probe = turnFile + std::to_wstring(GetCurrentThreadId());
  const OwnedHandle file = own(CreateFileW(probe.c_str(), GENERIC_READ | DELETE, kShareAll, nullptr,
                                           CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE, nullptr));
  return file || GetLastError() != ERROR_ACCESS_DENIED;
}

/// A refused file that cannot be opened either where it stands is one that the writer before is
/// removing. One that is not there has gone between the two opens, or is one that the folder does
/// not take.
TurnFile openTurnFile(const std::wstring& path) {
  const auto open = turnFileOpening().get();
  if (OwnedHandle file = own(open(path, OPEN_ALWAYS))) return {TurnFile::Open, std::move(file)};
  if (!mayBeBeingRemoved(GetLastError())) return {TurnFile::Refused, {}};
  const OwnedHandle existing = own(open(path, OPEN_EXISTING));
  const DWORD error = GetLastError();
  if (existing || mayBeBeingRemoved(error)) return {TurnFile::BeingRemoved, {}};
  if (error != ERROR_FILE_NOT_FOUND) return {TurnFile::Refused, {}};
  return {takesANewFile(path) ? TurnFile::BeingRemoved : TurnFile::FolderTakesNone, {}};
}

bool lockBefore(HANDLE file, DWORD offset, Clock::time_point deadline) {
  while (!LockFile(file, offset, 0, 1, 0)) {
    if (GetLastError() != ERROR_LOCK_VIOLATION || Clock::now() >= deadline) return false;
    Sleep(kMillisecondsBetweenTries);
  }
  return true;
}

bool inTurnOnTarget(const std::string& target, Clock::time_point deadline,
                    const std::function<bool(const WritersTurn&)>& write) {
  const OwnedHandle file =
      own(CreateFileW(toWide(target).c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return file && lockBefore(file.get(), kTurnByteOfTarget, deadline) &&
         write({.place = TurnPlace::Target});
}

/// The turn file of the file that `target` leads to, in capitals, as writers may spell the name in
/// any letters, and on a file system that tells letters apart two of them could otherwise make
/// two turn files at the same moment.
std::string turnFileOf(const std::string& file) {
  const std::string folder = folderOf(file);
  const std::string name = upper(fileNameOf(file));
  return markedNeighbourOf(folder.empty() ? name : folder + "\\" + name, kTurnMark);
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

bool inWritersTurn(std::string_view target, const std::function<bool(const WritersTurn&)>& write) {
  const Opt<std::string> final = finalPathOf(target);
  const std::string file = final ? *final : fullPath(target);
  const std::wstring path = toWide(turnFileOf(file));
  const Clock::time_point deadline = Clock::now() + kPatience;
  std::minstd_rand pause(GetCurrentThreadId());
  for (;;) {
    TurnFile turnFile = openTurnFile(path);
    if (turnFile.state == TurnFile::FolderTakesNone) return inTurnOnTarget(file, deadline, write);
    if (turnFile.state == TurnFile::Refused) return false;
    if (turnFile.file && lockBefore(turnFile.file.get(), 0, deadline)) {
      if (isSpent(turnFile.file.get()) == false) {
        const Turn turn(std::move(turnFile.file));
        return write({.place = TurnPlace::Beside, .ofAFile = final.has_value()});
      }
    }
    turnFile.file.reset();
    if (Clock::now() >= deadline) return false;
    // The spent file goes only once every writer of this computer has let it go, so they do not
    // all come back at the same moment.
    Sleep(kMillisecondsBetweenTries + pause() % (kMostMillisecondsAdded + 1));
  }
}

void swapTurnFileOpening(
    std::function<void*(const std::wstring& path, unsigned long disposition)> open) {
  turnFileOpening().set(std::move(open));
}

}  // namespace kreto
