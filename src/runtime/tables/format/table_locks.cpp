#include "runtime/tables/format/table_locks.h"

#include <utility>

#include "common/scope_exit.h"

namespace kreto::tables {
namespace {

constexpr RecordNumber kLastLockable = kLockOffset;
constexpr std::chrono::seconds kNoPatience{0};

ByteRange rangeOf(RecordNumber first, RecordNumber last) {
  return {kLockOffset + first, last - first + 1};
}

}  // namespace

bool TableLocks::lockRecord(RecordNumber number) {
  if (covers(number)) return true;
  if (!file_.lock(rangeOf(number, number), kNoPatience)) return false;
  records_.insert(number);
  return true;
}

// Locks may not overlap, not even one's own. Locking around the records that are held, instead of
// giving them up first, leaves nobody a moment in which to take them.
bool TableLocks::lockTable() {
  if (coversAll()) return true;
  bool granted = false;
  const ScopeExit giveBack([&] {
    if (!granted) unlockRest();
  });
  RecordNumber first = 1;
  const auto lockUpTo = [&](RecordNumber end) {
    if (first < end) {
      if (!file_.lock(rangeOf(first, end - 1), kNoPatience)) return false;
      rest_.push_back(rangeOf(first, end - 1));
    }
    first = end + 1;
    return true;
  };
  for (const RecordNumber held : records_) {
    if (!lockUpTo(held)) return false;
  }
  granted = lockUpTo(kLastLockable + 1);
  return granted;
}

void TableLocks::unlockRecord(RecordNumber number) {
  if (!coversAll() && records_.erase(number) > 0) file_.unlock(rangeOf(number, number));
}

void TableLocks::unlockRest() {
  for (const ByteRange range : std::exchange(rest_, {})) file_.unlock(range);
}

void TableLocks::unlockAll() {
  unlockRest();
  while (!records_.empty()) unlockRecord(*records_.begin());
}

}  // namespace kreto::tables
