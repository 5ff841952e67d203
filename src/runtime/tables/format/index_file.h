#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/tables/format/index_page.h"

namespace kreto::tables {

/// An entry that owns its key.
struct IndexEntry {
  std::string key;
  RecordNumber record = 0;

  operator EntryView() const { return {key, record}; }
};

/// The B-tree of an index file, which other users may be changing too.
///
/// A change overwrites exactly one page of the tree. Whatever changes below that page is written
/// to unused pages beforehand, so a writer that dies at any moment leaves the tree whole, as it was
/// before or after the change.
class IndexFile {
 public:
  explicit IndexFile(std::unique_ptr<File> file);

  File& file() const { return *file_; }
  const KeyFormat& format() const { return format_; }

  /// The target need not be in the index, and its key may have any length.
  Opt<IndexEntry> atOrAfter(EntryView target);
  Opt<IndexEntry> after(EntryView target) { return atOrAfter({target.key, target.record + 1}); }
  Opt<IndexEntry> before(EntryView target);
  Opt<IndexEntry> first() { return atOrAfter({}); }
  Opt<IndexEntry> last();
  bool contains(EntryView entry);

  /// Entering what is there already, or removing what is not, changes nothing.
  void insert(EntryView entry);
  void remove(EntryView entry);
  void removeAll();

 private:
  struct Step {
    std::uint32_t offset;
    const IndexPage* page;
    size_t slot;
  };
  /// From the root down.
  using Path = std::vector<Step>;
  class Change;

  void look(const std::function<void()>& steps);
  void alter(const std::function<void()>& steps);
  const IndexPage& pageAt(std::uint32_t offset);
  /// Down to the place in a leaf where `target` would go; left of an equal entry.
  Path descend(EntryView target);
  /// The step of the path whose slot holds the entry that follows the path's end.
  static const Step* following(const Path& path);

  std::unique_ptr<File> file_;
  KeyFormat format_;
  TreeState state_;
  /// False while `state_` and `pages_` may differ from the file because of this user.
  bool isCurrent_ = false;
  std::unordered_map<std::uint32_t, IndexPage> pages_;
};

}  // namespace kreto::tables
