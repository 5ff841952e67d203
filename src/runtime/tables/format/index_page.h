#pragma once

#include <compare>

#include "runtime/tables/format/index_header.h"

namespace kreto::tables {

/// A key and its record, in the order of an index. It does not own the key.
struct EntryView {
  std::string_view key;
  RecordNumber record = 0;

  friend auto operator<=>(const EntryView&, const EntryView&) = default;
};

/// A page of the tree in memory, where it may hold too many entries for a while. Child `slot` holds
/// what sorts before entry `slot`; there is one child more than entries, and a leaf's are all 0.
/// The item of the last child has no entry: its record and key bytes are 0, in memory as in the
/// file, whatever the file had there before.
class IndexPage {
 public:
  /// A leaf whose `count` entries are yet to be set.
  explicit IndexPage(const KeyFormat& format, size_t count = 0);

  /// A page that is not sound in itself is the damaged-file error.
  static IndexPage read(const File& file, const KeyFormat& format, std::uint32_t offset);
  /// What a free page has to tell: the next free one.
  static std::uint32_t readNextFree(const File& file, std::uint32_t offset);
  static std::string freePage(const KeyFormat& format, std::uint32_t nextFree);
  /// The page as it is stored.
  std::string bytes() const;

  size_t count() const { return items_.size() / itemLength_ - 1; }
  EntryView entry(size_t slot) const;
  std::uint32_t child(size_t slot) const;
  /// The first slot whose entry does not sort before `target`.
  size_t lowerBound(EntryView target) const;
  /// Whether the entries ascend, and the children are all there or all missing.
  bool isSound() const;

  void setEntry(size_t slot, EntryView entry);
  void setChild(size_t slot, std::uint32_t child);
  void insert(size_t slot, std::uint32_t child, EntryView entry);
  /// Removes child `slot` and the entry after it; for the last child, the entry before it.
  void erase(size_t slot);

  /// Takes on `separator` and all of `right`.
  void join(EntryView separator, const IndexPage& right);
  /// The page of the entries from `first` up to, but without, `end`, and the children around them.
  IndexPage slice(size_t first, size_t end) const;

 private:
  /// Clears what stands after the last child, where an entry may have been.
  void clearLastItem();

  size_t itemLength_;
  size_t capacity_;
  std::string items_;
};

}  // namespace kreto::tables
