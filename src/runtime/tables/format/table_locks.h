#pragma once

#include <set>
#include <vector>

#include "runtime/tables/format/file.h"

namespace kreto::tables {

/// The locks that one user holds on a table file. Whoever has the file alone holds them all.
class TableLocks {
 public:
  explicit TableLocks(File& file) : file_(file) {}

  bool covers(RecordNumber number) const { return coversAll() || records_.contains(number); }

  /// These give false at once, and change nothing, when another user is in the way.
  bool lockRecord(RecordNumber number);
  bool lockTable();

  void unlockRecord(RecordNumber number);
  void unlockAll();

 private:
  bool coversAll() const { return !file_.isShared() || !rest_.empty(); }
  void unlockRest();

  File& file_;
  std::set<RecordNumber> records_;
  /// With the table locked: the ranges around `records_`.
  std::vector<ByteRange> rest_;
};

}  // namespace kreto::tables
