#pragma once

#include <map>
#include <memory>
#include <vector>

#include "common/error.h"
#include "common/expression.h"
#include "runtime/tables/disk_file.h"
#include "runtime/tables/format/dbf_file.h"
#include "runtime/tables/format/index_file.h"
#include "runtime/tables/format/memo_file.h"
#include "runtime/tables/format/table_locks.h"

namespace kreto::tables {

struct IndexOptions {
  /// Asked once for each record while the index is built, with the evaluation of its key, whose
  /// value it gives.
  std::function<Value(const std::function<Value()>& evaluate)> key;
  /// Of the records with equal keys only the first is entered.
  bool unique = false;
};

/// The table of a work area, with its current record, its locks and its open indexes.
///
/// What is put into a record, memos included, is written, and entered in the indexes, when the
/// record is left or unlocked or the table is flushed or closed. A change that cannot be written
/// then, as on a full disk, is a run-time error and is dropped whole: the record reads as it did
/// before, and no later close, flush or move writes any of it. Only when the old keys cannot be
/// taken out of an index after the record is written does the error come with the change in place;
/// the old entries stay behind, which readers pass over. Deleted records stay in sight, with their
/// mark.
class Table {
 public:
  /// Hosts get their tables from `use` of work_areas.h.
  Table(int area, std::string alias, Access access, std::unique_ptr<File> file);
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  int area() const { return area_; }
  const std::string& alias() const { return alias_; }
  const std::string& path() const { return dbf_.file().path(); }
  std::intptr_t handle() const { return dbf_.file().handle(); }
  /// 0 without a memo file.
  std::intptr_t memoHandle() const { return memo_ ? memo_->file().handle() : 0; }

  // Fields. Their positions count from 1, and their names are found in any letter case. Naming a
  // field that is not there is a run-time error.

  const std::vector<Field>& fields() const { return dbf_.fields(); }
  /// 0 when there is no such field.
  int fieldPosition(std::string_view name) const;
  const Field& field(int position) const;

  /// A text comes with the blanks that fill its field.
  Value get(int position);
  Value get(std::string_view name) { return get(requirePosition(name)); }
  /// A text is cut to its field. A number too wide for it, a value of another type, and a record of
  /// a shared table that is not locked are run-time errors.
  void put(int position, const Value& value);
  void put(std::string_view name, const Value& value) { put(requirePosition(name), value); }

  bool isDeleted() { return record().front() == kDeletedMark; }
  void setDeleted(bool deleted);

  /// The value of an expression over the current record. It is compiled once for a run of calls.
  Value evaluate(std::string_view expression);

  // Movement, in the controlling order. Past the last record lies a blank one, numbered one more
  // than the count, that cannot be changed.

  RecordNumber recordCount() { return dbf_.count(); }
  RecordNumber recordNumber() const { return number_; }
  bool atEnd() const { return atEnd_; }
  /// Whether the last move tried to go before the first record.
  bool atStart() const { return atStart_; }

  /// A number that no record has leads past the end.
  void goTo(std::int64_t number);
  void goTop();
  void goBottom();
  void skip(int records = 1);
  /// Goes to the first record with this key, or whose text key begins so; past the end if none has.
  bool seek(const Value& key);
  /// The same, but stays at the next greater key if none has.
  bool seekNearest(const Value& key);

  // Adding and removing.

  /// Adds a blank record and goes to it. In a shared table it is locked until the next append, and
  /// the result is false when another user's lock is in the way.
  [[nodiscard]] bool append();
  /// Appends all records of another table file; fields are matched by name.
  void appendFrom(std::string_view file);
  /// Needs a table that is open exclusively. Empties the open indexes too.
  void removeAll();

  // Locks are held until `unlock` or the close. They are refused at once when another user is in
  // the way, and always granted in an exclusive table. Taking one reads the record afresh.

  [[nodiscard]] bool lockRecord();
  [[nodiscard]] bool lockTable();
  void unlock();

  /// Returns when all changes are on the disk.
  void flush();

  // Indexes. Each open one is an order, numbered from 1; order 0 is that of the file. The first one
  // opened becomes the controlling order.

  /// Makes the index, opens it as the controlling order and goes to its top. An earlier file of
  /// that name, which nobody may have open, is replaced only by a complete index. What a build of
  /// that index left when it was killed goes; that of a build that still runs stays.
  void createIndex(std::string_view file, std::string_view key, const IndexOptions& options = {});
  /// The key in the file may call only the plain functions and those that the host registered;
  /// one that cannot be evaluated so is the damaged-file error.
  void openIndex(std::string_view file);
  void closeIndexes();
  int orderCount() const { return static_cast<int>(orders_.size()); }
  int order() const { return order_; }
  /// A number that no open index has stands for 0.
  void setOrder(int order);

  /// What is being evaluated for a table must leave it where it is: this is the run-time error for
  /// a key that tries to move, change or close it.
  void requireIdle() const;

 private:
  struct Order {
    IndexFile index;
    Expression key;
  };
  enum class Direction { Forward, Backward };

  int requirePosition(std::string_view name) const;
  std::string_view record();
  /// The current record as it will be written.
  std::string& changedRecord();
  std::string characters(const Field& field, const Value& value);
  void requireWritable() const;
  void noteChange();
  void commit();
  bool appendRecord(const std::string& record);

  /// Commits, and forgets what is known of the current record.
  void leave();
  /// 0 leads past the end.
  void arriveAt(RecordNumber number);
  bool hasRecord(std::int64_t number);
  void skipInFile(int records);
  void skipInOrder(int records);
  /// Goes to the record of `entry`, or on from there if that entry is a left-over.
  bool arriveByIndex(Opt<IndexEntry> entry, Direction direction);
  bool isLeftOver(const IndexEntry& entry);

  Order& controlling() { return *orders_[order_ - 1]; }
  Expression compile(std::string_view text, bool restricted);
  Value evaluateOn(std::string_view record, const std::function<Value()>& key);
  std::string keyOf(const Order& order, std::string_view record);
  std::vector<std::string> keysOf(std::string_view record);
  KeyFormat keyFormatFor(std::string_view text, const Expression& key);
  void addOrder(IndexFile index, Expression key);

  int area_;
  std::string alias_;
  Access access_;
  DbfFile dbf_;
  Opt<MemoFile> memo_;
  TableLocks locks_;
  const std::string blank_;

  RecordNumber number_ = 0;
  bool atEnd_ = true;
  bool atStart_ = false;
  /// Empty while the current record is unchanged.
  std::string changed_;
  /// The texts put into memo fields of `changed_`, by position, which the commit writes first.
  std::map<int, std::string> memos_;
  /// The record that is locked only because it was appended last; else 0.
  RecordNumber appended_ = 0;
  bool isDated_ = false;

  std::vector<std::unique_ptr<Order>> orders_;
  int order_ = 0;
  /// The entry of the controlling order by which the current record was reached.
  Opt<IndexEntry> entry_;
  /// While a key is evaluated, the record that the fields come from.
  std::string_view keyed_;

  std::string evaluatedText_;
  std::shared_ptr<const Expression> evaluated_;
  int evaluations_ = 0;
};

}  // namespace kreto::tables
