/*
 * Builds the header of a new table, and reads, changes and extends the records of an existing one
 * through a File. Opening takes the fields and the record length from the header once and refuses
 * a table in which the two disagree. Afterwards only the count of records is looked at again, and
 * only in a shared file, where others may raise it. Records pass through a buffer that holds one
 * of them, or a stretch when an unshared table is read in order. An append runs in turn with other
 * users and writes the record before the count that makes it visible.
 */
#include "runtime/tables/format/dbf_file.h"

#include <algorithm>
#include <set>

#include "common/error.h"
#include "common/text.h"
#include "runtime/tables/format/bytes.h"

namespace kreto::tables {
namespace {

constexpr size_t kLastChangeAt = 1;
constexpr size_t kCountAt = 4;
constexpr size_t kHeaderLengthAt = 8;
constexpr size_t kRecordLengthAt = 10;
constexpr size_t kCodePageAt = 29;
constexpr size_t kFieldsAt = 32;

constexpr size_t kEntryLength = 32;
constexpr size_t kTypeAt = 11;
constexpr size_t kWidthAt = 16;
constexpr size_t kDecimalsAt = 17;

constexpr char kPlainTable = '\x03';
constexpr char kTableWithMemos = '\x83';
constexpr char kCodePage1250 = '\xC8';
constexpr char kEndOfFields = '\x0D';
constexpr int kBaseYear = 1900;

constexpr size_t kLongestName = 10;
constexpr std::string_view kTypeLetters = "CNDLM";
constexpr size_t kReadAheadBytes = 256 * 1024;
constexpr std::chrono::seconds kAppendPatience{3};

// The year is kept as its distance from 1900: 15 March 2024 becomes the bytes 124, 3, 15.
std::string dateBytes(Date date) {
  return {static_cast<char>(date.year() - kBaseYear), static_cast<char>(date.month()),
          static_cast<char>(date.day())};
}

bool isSound(const Field& field) {
  if (field.name.empty() || kTypeLetters.find(static_cast<char>(field.type)) == std::string::npos) {
    return false;
  }
  if (const int width = fixedWidth(field.type)) return field.width == width;
  // This refuses a width of 0 too, as no count of decimals is below it.
  return field.decimals >= 0 && field.decimals < field.width;
}

/// Stricter than `isSound`, which is about what other programs wrote.
bool canBeCreated(const Field& field) {
  const auto suitsName = [](char c) { return isLetter(c) || isDigit(c) || c == '_'; };
  if (!isSound(field) || field.name.size() > kLongestName) return false;
  if (!std::ranges::all_of(field.name, suitsName)) return false;
  if (field.type != FieldType::Number) return field.decimals == 0;
  // Decimals need room for the point and a digit before it: a width of 4 takes 2 decimals, as in
  // 9.99, and a width of 3 does not.
  return field.width <= UINT8_MAX && field.decimals <= Number::kMaxDecimals &&
         (field.decimals == 0 || field.decimals + 1 < field.width);
}

std::string entryOf(const Field& field) {
  std::string entry = padRight(field.name, kEntryLength, '\0');
  entry[kTypeAt] = static_cast<char>(field.type);
  // The two bytes of the width reach into the place of the decimals, so a number's decimals have
  // to be stored after it. A text of width 300 needs both bytes.
  store<std::uint16_t>(entry, kWidthAt, field.width);
  if (field.type == FieldType::Number) store<std::uint8_t>(entry, kDecimalsAt, field.decimals);
  return entry;
}

Field fieldOf(std::string_view entry) {
  Field field{upper(trim(upToNul(entry.substr(0, kTypeAt)))), FieldType{entry[kTypeAt]}};
  // Only a text has a width of two bytes; in a number's entry the second of them holds the
  // decimals.
  field.width = field.type == FieldType::Text ? load<std::uint16_t>(entry, kWidthAt)
                                              : load<std::uint8_t>(entry, kWidthAt);
  if (field.type == FieldType::Number) field.decimals = load<std::uint8_t>(entry, kDecimalsAt);
  return field;
}

}  // namespace

std::string emptyDbf(std::vector<Field> fields, Date today) {
  std::string header(kFieldsAt, '\0');
  // A record begins with the byte for the deleted mark, so fields of 10 and 12 characters make a
  // record of 23.
  std::uint64_t recordLength = sizeof kDeletedMark;
  std::set<std::string> names;
  for (Field& field : fields) {
    field.name = upper(trim(field.name));
    if (const int width = fixedWidth(field.type)) field.width = width;
    // Names are compared after trimming and raising to capitals, so "name " and "NAME" count as a
    // repeat.
    if (!canBeCreated(field) || !names.insert(field.name).second) {
      fail("a table cannot have the field \"" + field.name + "\" as it is described");
    }
    header += entryOf(field);
    recordLength += field.width;
  }
  header += kEndOfFields;
  if (fields.empty()) fail("a table needs a field");
  if (header.size() > UINT16_MAX || recordLength > UINT16_MAX) fail("the record is too long");

  header[0] = hasMemoField(fields) ? kTableWithMemos : kPlainTable;
  dateBytes(today).copy(&header[kLastChangeAt], kCountAt - kLastChangeAt);
  store<std::uint16_t>(header, kHeaderLengthAt, header.size());
  store<std::uint16_t>(header, kRecordLengthAt, recordLength);
  header[kCodePageAt] = kCodePage1250;
  return header + kEndMark;
}

bool hasMemoField(const std::vector<Field>& fields) {
  return std::ranges::count(fields, FieldType::Memo, &Field::type) > 0;
}

DbfFile::DbfFile(std::unique_ptr<File> file) : file_(std::move(file)) {
  const std::string header = file_->read(0, kFieldsAt);
  headerLength_ = load<std::uint16_t>(header, kHeaderLengthAt);
  recordLength_ = load<std::uint16_t>(header, kRecordLengthAt);
  if ((header[0] != kPlainTable && header[0] != kTableWithMemos) || headerLength_ <= kFieldsAt) {
    file_->failDamaged("it does not begin as a table does");
  }
  readFields(file_->read(kFieldsAt, headerLength_ - kFieldsAt));
  // Another program may be in the middle of an append that raises the count first.
  if (!readCount()) file_->inTurn([this] { requireCount(); });
}

void DbfFile::readFields(std::string_view entries) {
  size_t offset = sizeof kDeletedMark;
  for (; entries.front() != kEndOfFields; entries.remove_prefix(kEntryLength)) {
    // At least one byte has to follow the entry, or the loop would look for the next one beyond
    // the header.
    if (entries.size() <= kEntryLength) file_->failDamaged("its list of fields has no end");
    fields_.push_back(fieldOf(entries));
    if (!isSound(fields_.back())) file_->failDamaged("a field is described wrongly");
    offsets_.push_back(offset);
    offset += fields_.back().width;
  }
  if (fields_.empty() || offset != recordLength_) {
    file_->failDamaged("its fields do not make up a record");
  }
}

bool DbfFile::readCount() {
  const auto count = load<RecordNumber>(file_->read(kCountAt, sizeof count_), 0);
  // A count that has not changed is accepted without asking for the file's size. After a refusal
  // `count_` still has its last accepted value.
  if (count != count_ && (count >= kLockOffset || endOf(count) > file_->size())) return false;
  count_ = count;
  return true;
}

void DbfFile::requireCount() {
  if (!readCount()) file_->failDamaged("it holds fewer records than it counts");
}

RecordNumber DbfFile::count() {
  // The count is first read without waiting. Only when it does not agree with the file's size is
  // the turn awaited, which lets an append in progress finish.
  if (file_->isShared() && !readCount()) file_->inTurn([this] { requireCount(); });
  return count_;
}

// This is also where the record after `count` begins: with a header of 97 bytes and records of 23,
// endOf(0) is 97 and endOf(2) is 143.
std::uint64_t DbfFile::endOf(RecordNumber count) const {
  return headerLength_ + std::uint64_t{count} * recordLength_;
}

void DbfFile::hold(RecordNumber number) {
  // Nothing is held after opening, so record 1 is read alone; asking for record 2 then counts as
  // reading in order and fetches up to 256 KiB, though nothing past the last record. A shared file
  // is read one record at a time, since others may change the next ones meanwhile.
  const bool readsAhead = !file_->isShared() && number == firstHeld_ + heldCount_;
  const RecordNumber count =
      readsAhead ? std::min<RecordNumber>(kReadAheadBytes / recordLength_, count_ - number + 1) : 1;
  // Nothing counts as held while the read runs, so an error in it cannot leave half-filled bytes
  // that pass for records.
  heldCount_ = 0;
  held_.resize(count * recordLength_);
  file_->read(endOf(number - 1), held_);
  firstHeld_ = number;
  heldCount_ = count;
}

void DbfFile::write(RecordNumber number, std::string_view record) {
  file_->write(endOf(number - 1), record);
  // The subtraction is unsigned: a number below `firstHeld_` wraps round to a huge one and fails
  // the test as well.
  if (number - firstHeld_ < heldCount_) {
    record.copy(&held_[(number - firstHeld_) * recordLength_], recordLength_);
  }
}

Opt<RecordNumber> DbfFile::append(std::string_view record,
                                  const std::function<bool(RecordNumber)>& claim,
                                  const std::function<void(RecordNumber)>& unclaim) {
  Opt<RecordNumber> appended;
  const bool hadTurn = file_->tryInTurn(kAppendPatience, [&] {
    // The new number has to come from a count read within the turn, or two users could give out
    // the same one.
    if (file_->isShared()) requireCount();
    const RecordNumber number = count_ + 1;
    // A shared file has to end before the locks, so its length in bytes is bounded; otherwise only
    // the record number is.
    if ((file_->isShared() ? endOf(number) : number) >= kLockOffset) file_->failFull();
    // The record goes where nobody reads yet, before the claim: a table that cannot grow refuses
    // it before any index names it, and an entry never names a record that is not in the file.
    const std::uint64_t end = endOf(count_);
    // What lies past the last record, such as the end mark or the rest of an append cut short, is
    // remembered so that `giveBack` can restore it.
    const std::uint64_t size = file_->size();
    std::string overwritten(std::min<std::uint64_t>(size > end ? size - end : 0, record.size() + 1),
                            '\0');
    overwritten.resize(file_->readSome(end, overwritten));
    // An error in here is dropped, so that the caller learns of the one that led to it.
    const auto giveBack = [&] {
      (void)attempt([&] {
        if (!overwritten.empty()) file_->write(end, overwritten);
        if (file_->size() > size) file_->truncate(size);
      });
    };
    try {
      file_->write(end, std::string(record) + kEndMark);
      if (!claim(number)) return giveBack();
    } catch (const Break&) {
      giveBack();
      throw;
    }
    try {
      file_->write(kCountAt, bytesOf<RecordNumber>(number));
    } catch (const Break&) {
      // The claim is withdrawn before the record goes, so that no index is left naming a record
      // that is gone.
      if (unclaim) unclaim(number);
      giveBack();
      throw;
    }
    appended = count_ = number;
  });
  // A refused claim gives nothing too, because `appended` is set only after the count has been
  // written.
  return hadTurn ? appended : std::nullopt;
}

void DbfFile::removeAll() {
  // The count goes first: if the work stops after this line, the table is already empty and the
  // old records are merely bytes past its end.
  file_->write(kCountAt, bytesOf<RecordNumber>(0));
  count_ = heldCount_ = 0;
  file_->write(headerLength_, {&kEndMark, sizeof kEndMark});
  file_->truncate(headerLength_ + sizeof kEndMark);
}

void DbfFile::setLastChange(Date date) { file_->write(kLastChangeAt, dateBytes(date)); }

}  // namespace kreto::tables
