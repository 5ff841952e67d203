/*
 * Builds an index from the bottom up. The keys are gathered in one block of memory and only their
 * record numbers are sorted; a unique index then drops the repeats. The sorted entries fill a
 * level of leaves, the entries left over between those pages make the level above, and so on until
 * a level is a single page, the root. Pages reach the file in batches, and the header that names
 * the root is written last.
 */
#include "runtime/tables/format/index_builder.h"

#include <algorithm>
#include <climits>
#include <new>
#include <utility>
#include <vector>

#include "common/error.h"
#include "runtime/tables/format/index_page.h"

namespace kreto::tables {
namespace {

constexpr size_t kWriteBytes = 256 * 1024;

/// The keys of all records, side by side.
class Keys {
 public:
  // Reserving the whole block at once makes a failing allocation show before the first key is
  // asked for.
  Keys(size_t keySize, RecordNumber count) : keySize_(keySize) { bytes_.reserve(keySize * count); }

  void add(std::string_view key) { bytes_ += key; }
  // Records count from 1, and the place is right only if each key added had exactly `keySize_`
  // bytes.
  std::string_view of(RecordNumber record) const {
    return {bytes_.data() + (record - 1) * keySize_, keySize_};
  }

  std::vector<RecordNumber> sortedRecords() const {
    std::vector<Sortable> all(bytes_.size() / keySize_);
    for (RecordNumber i = 0; i < all.size(); ++i) all[i].record = i + 1;
    sortFrom(0, all);
    std::vector<RecordNumber> records(all.size());
    std::ranges::transform(all, records.begin(), &Sortable::record);
    return records;
  }

 private:
  /// Eight bytes of a key as a number, so that sorting need not reach for the keys themselves.
  struct Sortable {
    std::uint64_t piece;
    RecordNumber record;

    friend bool operator<(const Sortable& a, const Sortable& b) {
      // Falling back on the record number puts records with equal keys in ascending order.
      return a.piece != b.piece ? a.piece < b.piece : a.record < b.record;
    }
  };

  /// Sorts records whose keys agree before `position`.
  void sortFrom(size_t position, std::span<Sortable> run) const {
    if (run.size() < 2 || position >= keySize_) return;
    for (Sortable& item : run) {
      item.piece = 0;
      // The first byte becomes the highest, so comparing numbers compares bytes: "AB" gives
      // 0x4142, which is below "B0" with 0x4230. The character has to be unsigned, or a byte from
      // 0x80 on would overwrite those before it with ones. The last piece may be shorter, but it
      // is so for each key alike.
      for (const unsigned char c : of(item.record).substr(position, sizeof item.piece)) {
        item.piece = item.piece << CHAR_BIT | c;
      }
    }
    if (!std::is_sorted(run.begin(), run.end())) std::sort(run.begin(), run.end());
    for (auto first = run.begin(); first != run.end();) {
      const auto end = std::find_if(
          first, run.end(), [&](const Sortable& item) { return item.piece != first->piece; });
      // A key of 12 bytes takes two rounds, and the second looks only at records that agree in the
      // first eight bytes.
      sortFrom(position + sizeof first->piece, {first, end});
      first = end;
    }
  }

  size_t keySize_;
  std::string bytes_;
};

class TreeWriter {
 public:
  TreeWriter(File& file, const KeyFormat& format, const Keys& keys)
      : file_(file), format_(format), keys_(keys) {}

  void write(std::vector<RecordNumber> records) {
    std::uint32_t firstChild = 0;
    do {
      const std::uint32_t levelStart = end_;
      records = writeLevel(records, firstChild);
      firstChild = levelStart;
    } while (!records.empty());
    writePending();
    // The last level left no separators, so it is one page and `firstChild` is its offset. An
    // index without records gets an empty root this way.
    file_.write(0, headerPage(format_, {.root = firstChild}));
  }

 private:
  /// Shares the entries evenly among the fewest pages that hold them, and gives those that lie
  /// between the pages, which make up the level above. `nextChild` is 0 for the leaves.
  std::vector<RecordNumber> writeLevel(std::span<const RecordNumber> records,
                                       std::uint32_t nextChild) {
    std::vector<RecordNumber> separators;
    // Each page but the last uses up one more entry as a separator, hence the capacity plus 1.
    // With a capacity of 4, ten records take 3 pages: 2 entries, a separator, 3 entries, a
    // separator, 3 entries.
    for (size_t pages = records.size() / (format_.pageCapacity() + 1) + 1; pages > 0; --pages) {
      const size_t count = (records.size() + 1) / pages - 1;
      IndexPage page(format_, count);
      // The keys lie all over the memory; waiting for each in turn would take most of the time.
      for (size_t slot = 0; slot < count; ++slot)
        __builtin_prefetch(keys_.of(records[slot]).data());
      for (size_t slot = 0; slot < count; ++slot) {
        page.setEntry(slot, {keys_.of(records[slot]), records[slot]});
      }
      // An inner page has one child more than it has entries. The level below was written without
      // gaps, so stepping by the page length through this whole level meets each of its pages
      // once.
      for (size_t slot = 0; nextChild != 0 && slot <= count; ++slot, nextChild += kPageLength) {
        page.setChild(slot, nextChild);
      }
      add(page);
      if (pages > 1) {
        separators.push_back(records[count]);
        records = records.subspan(count + 1);
      }
    }
    return separators;
  }

  void add(const IndexPage& page) {
    if (end_ + kPageLength > kLockOffset) file_.failFull();
    pending_ += page.bytes();
    end_ += kPageLength;
    if (pending_.size() >= kWriteBytes) writePending();
  }

  void writePending() {
    // `end_` already counts the pending pages, so the batch begins that much before it.
    file_.write(end_ - pending_.size(), pending_);
    pending_.clear();
  }

  File& file_;
  const KeyFormat& format_;
  const Keys& keys_;
  std::string pending_;
  std::uint32_t end_ = kPageLength;
};

}  // namespace

void buildIndex(File& file, const KeyFormat& format, RecordNumber count,
                const std::function<std::string(RecordNumber)>& keyOf) {
  if (std::uint64_t{count} * format.size > kLockOffset) file.failFull();
  try {
    Keys keys(format.size, count);
    for (RecordNumber record = 1; record <= count; ++record) keys.add(keyOf(record));
    std::vector<RecordNumber> records = keys.sortedRecords();
    if (format.unique) {
      // The first of each run stays, which is the lowest record number: keys B, A, B of records 1
      // to 3 sort as 2, 1, 3 and leave 2, 1.
      const auto repeats = std::ranges::unique(records, {}, [&](auto n) { return keys.of(n); });
      records.erase(repeats.begin(), repeats.end());
    }
    TreeWriter(file, format, keys).write(std::move(records));
  } catch (const std::bad_alloc&) {
    fail("there is not enough memory to sort the keys " + format.expression);
  }
}

}  // namespace kreto::tables
