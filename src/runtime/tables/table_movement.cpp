// How a table moves from record to record.

#include <algorithm>

#include "common/error.h"
#include "runtime/tables/table.h"

namespace kreto::tables {

// A commit that fails ends the move here, with the table still on the same record.
void Table::leave() {
  requireIdle();
  commit();
  dbf_.forgetRecords();
  atStart_ = false;
}

// Commits nothing itself: a change still pending would later be written under the new number, so
// callers run leave first.
void Table::arriveAt(RecordNumber number) {
  atEnd_ = number == 0;
  number_ = atEnd_ ? dbf_.knownCount() + 1 : number;
  entry_.reset();
}

bool Table::hasRecord(std::int64_t number) {
  return number >= 1 && (number <= dbf_.knownCount() || number <= dbf_.count());
}

void Table::goTo(std::int64_t number) {
  leave();
  arriveAt(hasRecord(number) ? static_cast<RecordNumber>(number) : 0);
}

void Table::goTop() {
  if (order_ == 0) return goTo(1);
  leave();
  arriveByIndex(controlling().index.first(), Direction::Forward);
}

void Table::goBottom() {
  if (order_ == 0) return goTo(recordCount());
  leave();
  arriveByIndex(controlling().index.last(), Direction::Backward);
}

void Table::skip(int records) {
  if (atEnd_ && records < 0) {
    goBottom();
    if (atEnd_) {
      atStart_ = true;
      return;
    }
    // Reaching the bottom was one step back already: with 5 records in file order, skip(-2) from
    // past the end lands on 5 and then moves -1 to 4.
    ++records;
  }
  leave();
  if (atEnd_) return;
  order_ == 0 ? skipInFile(records) : skipInOrder(records);
}

void Table::skipInFile(int records) {
  // The sum is taken in 64 bits so that a large skip cannot overflow. From record 3, skip(-5)
  // gives -2, which stops at record 1 with atStart_ set.
  const std::int64_t target = std::int64_t{number_} + records;
  atStart_ = target < 1;
  arriveAt(atStart_ ? 1 : hasRecord(target) ? static_cast<RecordNumber>(target) : 0);
}

void Table::skipInOrder(int records) {
  IndexFile& index = controlling().index;
  // No entry is known after goTo, setOrder or a commit that changed this key, so it is worked out
  // from the record.
  if (!entry_) entry_ = {keyOf(controlling(), record()), number_};
  for (; records > 0; --records) {
    if (!arriveByIndex(index.after(*entry_), Direction::Forward)) return;
  }
  for (; records < 0; ++records) {
    if (!arriveByIndex(index.before(*entry_), Direction::Backward)) {
      goTop();
      // Set after goTop, whose leave clears the flag.
      atStart_ = true;
      return;
    }
  }
}

bool Table::arriveByIndex(Opt<IndexEntry> entry, Direction direction) {
  IndexFile& index = controlling().index;
  while (entry && isLeftOver(*entry)) {
    entry = direction == Direction::Forward ? index.after(*entry) : index.before(*entry);
  }
  if (!entry) dbf_.count();
  arriveAt(entry ? entry->record : 0);
  // Has to follow arriveAt, which clears entry_.
  entry_ = std::move(entry);
  return !atEnd_;
}

// An entry can be ahead of its record, or behind it, while a writer is at work or after one died.
// An entry that is merely out of date stays in sight, because no other one leads to its record.
bool Table::isLeftOver(const IndexEntry& entry) {
  IndexFile& index = controlling().index;
  if (!hasRecord(entry.record)) {
    // An append enters its keys before its record is counted, so one number past the count is
    // normal. With 10 records, an entry for 11 is passed over and one for 12 is damage.
    if (entry.record > dbf_.knownCount() + 1) {
      index.file().failDamaged("it names a record that the table lacks");
    }
    return true;
  }
  const std::string key = keyOf(controlling(), dbf_.record(entry.record));
  return key != entry.key && index.contains({key, entry.record});
}

bool Table::seekNearest(const Value& key) {
  leave();
  if (order_ == 0) fail("table " + alias_ + " has no controlling order to seek in");
  Order& order = controlling();
  const Type type = evaluateOn(blank_, [&] { return order.key.evaluate(); }).type();
  if (key.type() != type) fail(std::string("the key to seek must be ") + describe(type));

  const KeyFormat& format = order.index.format();
  // A text is cut to the key size but not filled up, so "AB" also finds "ABEL".
  const Opt<std::string> wanted =
      key.isText() ? key.asText().substr(0, format.size) : format.tryEncode(key);
  if (!wanted) {
    // A number that the key format cannot hold lies before all keys if negative, otherwise after
    // them.
    key.asNumber() < 0 ? goTop() : goTo(0);
    return false;
  }
  return arriveByIndex(order.index.atOrAfter({*wanted}), Direction::Forward) &&
         entry_->key.starts_with(*wanted);
}

bool Table::seek(const Value& key) {
  const bool found = seekNearest(key);
  if (!found) arriveAt(0);
  return found;
}

}  // namespace kreto::tables
