#pragma once

#include <memory>
#include <vector>

#include "runtime/tables/format/field.h"
#include "runtime/tables/format/file.h"

namespace kreto::tables {

/// The first character of a deleted record; that of any other is a blank.
inline constexpr char kDeletedMark = '*';

/// The content of a table file without records. A structure that the format cannot hold is a
/// run-time error.
std::string emptyDbf(std::vector<Field> fields, Date today);

bool hasMemoField(const std::vector<Field>& fields);

/// The records of a table file, as characters.
class DbfFile {
 public:
  explicit DbfFile(std::unique_ptr<File> file);

  File& file() const { return *file_; }
  const std::vector<Field>& fields() const { return fields_; }
  /// Where the field with this index, counted from 0, begins within a record.
  size_t offsetOf(size_t field) const { return offsets_[field]; }
  size_t recordLength() const { return recordLength_; }

  /// The count of records when it was last looked at; others may have appended since.
  RecordNumber knownCount() const { return count_; }
  RecordNumber count();

  /// The view lasts until the next call that is not const.
  std::string_view record(RecordNumber number) {
    if (number - firstHeld_ >= heldCount_) hold(number);
    return {held_.data() + (number - firstHeld_) * recordLength_, recordLength_};
  }
  /// Makes `record` see what others have written.
  void forgetRecords() {
    if (file_->isShared()) heldCount_ = 0;
  }

  void write(RecordNumber number, std::string_view record);
  /// Adds the record and then raises the count, so a writer that dies leaves no half record.
  /// `claim` is told the new number once the record is in the file, and may refuse; `unclaim`, when
  /// the count cannot be raised after a claim. A refusal or an error leaves the file as it was.
  /// Gives that number, or nothing when the table is busy.
  Opt<RecordNumber> append(std::string_view record, const std::function<bool(RecordNumber)>& claim,
                           const std::function<void(RecordNumber)>& unclaim = {});
  void removeAll();
  void setLastChange(Date date);

 private:
  void readFields(std::string_view entries);
  /// False when the file is too short for its count.
  bool readCount();
  void requireCount();
  void hold(RecordNumber number);
  std::uint64_t endOf(RecordNumber count) const;

  std::unique_ptr<File> file_;
  std::vector<Field> fields_;
  std::vector<size_t> offsets_;
  size_t headerLength_ = 0;
  size_t recordLength_ = 0;
  RecordNumber count_ = 0;

  std::string held_;
  RecordNumber firstHeld_ = 0;
  RecordNumber heldCount_ = 0;
};

}  // namespace kreto::tables
