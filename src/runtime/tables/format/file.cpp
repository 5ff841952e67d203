/*
 * Adds to the bare file operations what the formats share: reads that must be complete, turns
 * among the users of a shared file, and the errors for damaged, full and busy files.
 */
#include "runtime/tables/format/file.h"

#include "common/error.h"
#include "common/scope_exit.h"

namespace kreto::tables {
namespace {

// One byte is enough, and it lies where a shared file has no content.
constexpr ByteRange kTurnLock{kLockOffset, 1};
constexpr std::chrono::seconds kLongPatience{60};

}  // namespace

void File::read(std::uint64_t offset, std::span<char> bytes) const {
  if (readSome(offset, bytes) != bytes.size()) failDamaged("it ends too soon");
}

std::string File::read(std::uint64_t offset, size_t length) const {
  std::string bytes(length, '\0');
  read(offset, bytes);
  return bytes;
}

bool File::tryInTurn(std::chrono::seconds patience, const std::function<void()>& steps) {
  if (shared_ && !lock(kTurnLock, patience)) return false;
  failAfterUnwinding([&] {
    // The guard stands inside the wrapped steps, so the lock is gone before an error travels on to
    // its handler.
    const ScopeExit endTurn([this] {
      if (shared_) unlock(kTurnLock);
    });
    steps();
  });
  return true;
}

void File::inTurn(const std::function<void()>& steps) {
  if (!tryInTurn(kLongPatience, steps)) failBusy(path_);
}

void File::failDamaged(std::string_view how) const {
  // The sub-code lets callers tell damage from a refusal by the system, as the index does with
  // free pages.
  fail(Error{.description = path_ + " is damaged: " + std::string(how), .subCode = kFileDamaged});
}

void File::failFull() const { fail(path_ + " has reached its greatest size"); }

void failBusy(std::string_view path) {
  fail(Error{.description = std::string(path) + " is held by another user", .subCode = kFileBusy});
}

}  // namespace kreto::tables
