#include "runtime/tables/table.h"

#include <algorithm>
#include <map>
#include <utility>

#include "common/convert.h"
#include "common/scope_exit.h"
#include "common/text.h"
#include "runtime/system/clock.h"
#include "runtime/tables/locations.h"

namespace kreto::tables {
namespace {

bool holdsText(const Field& field) {
  return field.type == FieldType::Text || field.type == FieldType::Memo;
}

}  // namespace

Table::Table(int area, std::string alias, Access access, std::unique_ptr<File> file)
    : area_(area),
      alias_(std::move(alias)),
      access_(access),
      dbf_(std::move(file)),
      locks_(dbf_.file()),
      blank_(dbf_.recordLength(), ' ') {
  if (hasMemoField(fields())) memo_.emplace(openFile(memoPathOf(path()), access_));
  goTop();
}

int Table::fieldPosition(std::string_view name) const {
  const auto found = std::ranges::find_if(
      fields(), [&](const Field& field) { return equalsIgnoringCase(field.name, name); });
  return found == fields().end() ? 0 : static_cast<int>(found - fields().begin()) + 1;
}

int Table::requirePosition(std::string_view name) const {
  const int position = fieldPosition(name);
  if (position == 0) fail("table " + alias_ + " has no field " + std::string(name));
  return position;
}

const Field& Table::field(int position) const {
  if (position < 1 || position > std::ssize(fields())) {
    fail("table " + alias_ + " has no field " + std::to_string(position));
  }
  return fields()[position - 1];
}

std::string_view Table::record() {
  if (!keyed_.empty()) return keyed_;
  if (!changed_.empty()) return changed_;
  return atEnd_ ? blank_ : dbf_.record(number_);
}

Value Table::get(int position) {
  const Field& wanted = field(position);
  const std::string_view whole = record();
  if (wanted.type == FieldType::Memo && !memos_.empty() && whole.data() == changed_.data()) {
    if (const auto pending = memos_.find(position); pending != memos_.end()) return pending->second;
  }
  const std::string_view stored = whole.substr(dbf_.offsetOf(position - 1), wanted.width);
  if (wanted.type == FieldType::Memo) return memo_->read(Number::parse(stored).toInt64());
  return decodeField(wanted, stored);
}

// A memo waits for the commit too, so that a change is written whole or not at all.
void Table::put(int position, const Value& value) {
  const Field& target = field(position);
  std::string& changed = changedRecord();
  if (target.type != FieldType::Memo) {
    encodeField(target, value).copy(&changed[dbf_.offsetOf(position - 1)], target.width);
    return;
  }
  const std::string_view text = convert<std::string_view>(value, "field " + target.name);
  requireStorableMemo(text);
  if (value != get(position)) memos_.insert_or_assign(position, std::string(text));
}

std::string Table::characters(const Field& field, const Value& value) {
  if (field.type != FieldType::Memo) return encodeField(field, value);
  const std::uint32_t block = memo_->add(convert<std::string_view>(value, "field " + field.name));
  return block == 0 ? std::string(field.width, ' ') : encodeField(field, block);
}

void Table::setDeleted(bool deleted) { changedRecord().front() = deleted ? kDeletedMark : ' '; }

std::string& Table::changedRecord() {
  requireWritable();
  if (atEnd_) fail("table " + alias_ + " is past its last record");
  if (!locks_.covers(number_)) fail("the record of table " + alias_ + " is not locked");
  if (changed_.empty()) changed_ = dbf_.record(number_);
  return changed_;
}

void Table::requireIdle() const {
  if (evaluations_ > 0) fail("an expression cannot move, change or close table " + alias_);
}

void Table::requireWritable() const {
  requireIdle();
  if (access_.readOnly) fail("table " + alias_ + " is open for reading only");
}

void Table::noteChange() {
  if (isDated_) return;
  dbf_.setLastChange(today());
  isDated_ = true;
}

// New keys go in before the record is written and old ones come out after it. A writer that dies
// in between leaves an entry too many, which readers pass over, but never one too few.
//
// A change that fails is dropped before the error is told, so that no later commit, at a close or
// at the end of the program, writes a part of it. Until the record is written nothing of it is in
// sight: memos that were written lie unused, and the new entries are taken out again where that can
// be done. After that the change is whole, and only an old entry can be left behind.
void Table::commit() {
  if (changed_.empty()) return;
  bool isUnchanged = false;
  std::vector<std::string> oldKeys, newKeys;
  Opt<Error> error = attempt([&] {
    isUnchanged = memos_.empty() && changed_ == dbf_.record(number_);
    if (isUnchanged) return;
    oldKeys = keysOf(dbf_.record(number_));
    newKeys = keysOf(changed_);
  });
  std::string changed = std::exchange(changed_, {});
  const std::map<int, std::string> memos = std::exchange(memos_, {});
  if (error) fail(*error);
  if (isUnchanged) return;

  std::vector<size_t> entered;
  error = attempt([&] {
    for (const auto& [position, text] : memos) {
      const Field& memo = field(position);
      const std::uint32_t block = memo_->add(text);
      (block == 0 ? std::string(memo.width, ' ') : encodeField(memo, block))
          .copy(&changed[dbf_.offsetOf(position - 1)], memo.width);
    }
    noteChange();
    for (size_t i = 0; i < orders_.size(); ++i) {
      if (newKeys[i] == oldKeys[i]) continue;
      orders_[i]->index.insert({newKeys[i], number_});
      entered.push_back(i);
    }
    dbf_.write(number_, changed);
  });
  if (error) {
    for (const size_t i : entered) {
      (void)attempt([&] { orders_[i]->index.remove({newKeys[i], number_}); });
    }
    fail(*error);
  }

  for (size_t i = 0; i < orders_.size(); ++i) {
    if (newKeys[i] == oldKeys[i]) continue;
    if (std::cmp_equal(i + 1, order_)) entry_.reset();
    const Opt<Error> removal = attempt([&] { orders_[i]->index.remove({oldKeys[i], number_}); });
    if (!error) error = removal;
  }
  if (error) fail(*error);
}

bool Table::append() { return appendRecord(blank_); }

bool Table::appendRecord(const std::string& record) {
  requireWritable();
  commit();
  const std::vector<std::string> keys = keysOf(record);
  noteChange();

  // In the end this is the lock to give up: the new one after a failure, else the one before it.
  RecordNumber spareLock = 0;
  Opt<RecordNumber> number;
  failAfterUnwinding([&] {
    const ScopeExit unlockSpare([&] { locks_.unlockRecord(spareLock); });
    // Entries that name a record which is not counted are taken out again while the turn lasts,
    // before another user may append that number.
    size_t entered = 0;
    const auto unclaim = [&](RecordNumber next) {
      for (size_t i = 0; i < entered; ++i) {
        (void)attempt([&] { orders_[i]->index.remove({keys[i], next}); });
      }
    };
    const auto claim = [&](RecordNumber next) {
      if (!locks_.lockRecord(next)) return false;
      spareLock = next;
      try {
        for (; entered < orders_.size(); ++entered) {
          orders_[entered]->index.insert({keys[entered], next});
        }
      } catch (const Break&) {
        unclaim(next);
        throw;
      }
      return true;
    };
    number = dbf_.append(record, claim, unclaim);
    if (number) std::swap(spareLock, appended_);
  });
  if (number) goTo(*number);
  return number.has_value();
}

void Table::appendFrom(std::string_view file) {
  const std::string sourcePath = pathToOpen(file);
  const Access reading{.readOnly = true};
  Table source(area_, aliasOf(sourcePath), reading, openFile(sourcePath, reading));

  requireWritable();
  for (RecordNumber left = source.recordCount(); left > 0; --left, source.skip()) {
    std::string record = blank_;
    if (source.isDeleted()) record.front() = kDeletedMark;
    for (size_t i = 0; i < fields().size(); ++i) {
      const Field& target = fields()[i];
      if (const int position = source.fieldPosition(target.name)) {
        const Value value = source.get(position);
        characters(target, holdsText(target) ? toText(value) : value)
            .copy(&record[dbf_.offsetOf(i)], target.width);
      }
    }
    if (!appendRecord(record)) failBusy(path());
  }
}

void Table::removeAll() {
  requireWritable();
  if (!access_.exclusive) fail("table " + alias_ + " is not open exclusively");
  changed_.clear();
  memos_.clear();
  noteChange();
  const ScopeExit reposition([this] { goTo(0); });
  dbf_.removeAll();
  for (const auto& order : orders_) order->index.removeAll();
  if (memo_) memo_->removeAll();
}

bool Table::lockRecord() {
  requireIdle();
  if (number_ == appended_) appended_ = 0;
  if (atEnd_ || locks_.covers(number_)) return true;
  dbf_.forgetRecords();
  return locks_.lockRecord(number_);
}

bool Table::lockTable() {
  requireIdle();
  dbf_.forgetRecords();
  return locks_.lockTable();
}

void Table::unlock() {
  requireIdle();
  const ScopeExit release([this] {
    appended_ = 0;
    locks_.unlockAll();
  });
  commit();
}

void Table::flush() {
  commit();
  isDated_ = false;
  if (memo_) memo_->file().flush();
  dbf_.file().flush();
  for (const auto& order : orders_) order->index.file().flush();
}

}  // namespace kreto::tables
