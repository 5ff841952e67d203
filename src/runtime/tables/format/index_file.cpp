/*
 * Searches and changes a tree of pages in which inner pages hold entries of their own, between
 * their children. The work runs in turn with other users, inside `look` or `alter`, which first
 * drop the kept pages if the file has changed. `descend` gives the path from the root to a leaf,
 * and the answer is picked from the pages along it. A change copies that path, places altered
 * pages at other offsets and rewrites only the topmost one where it stands, which switches the
 * tree over to the new pages.
 */
#include "runtime/tables/format/index_file.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "common/error.h"

namespace kreto::tables {
namespace {

/// No tree that fits a file is deeper; a loop of pages is.
constexpr size_t kDeepest = 32;
constexpr size_t kMostPagesKept = 4096;

// The view points into a kept page that a later call may drop, so what leaves the turn has to be a
// copy.
IndexEntry owned(EntryView entry) { return {std::string(entry.key), entry.record}; }

}  // namespace

/// One insertion or removal: it works on copies of the pages of a path, and then writes them.
class IndexFile::Change {
 public:
  // Working on copies leaves the kept pages as the file has them until `write`; `isInUse` still
  // searches that old tree in the middle of a change.
  Change(IndexFile& index, Path path) : index_(index), path_(std::move(path)) {
    for (const Step& step : path_) pages_.push_back(*step.page);
  }

  void insert(EntryView entry) {
    // The path ends in a leaf, where entries have no children, hence the 0.
    pages_.back().insert(path_.back().slot, 0, entry);
    rebalanceUpTo(path_.size() - 1);
  }

  /// Removes the entry at the path's slot in the page at `depth`. In an inner page the entry before
  /// it takes its place.
  void remove(size_t depth) {
    while (path_.size() > depth + 1 && pages_.back().count() == 0) retireLowest();
    IndexPage& lowest = pages_.back();
    if (path_.size() > depth + 1) {
      // The search for an entry of an inner page goes on into the child before it and keeps to the
      // right from there, so the last entry of the lowest page is its direct forerunner and keeps
      // the order intact.
      pages_[depth].setEntry(path_[depth].slot, lowest.entry(lowest.count() - 1));
    }
    lowest.erase(path_.back().slot);
    rebalanceUpTo(depth);
  }

 private:
  size_t capacity() const { return index_.format_.pageCapacity(); }

  IndexPage retireLowest() {
    IndexPage page = std::move(pages_.back());
    // The offset is only noted here; the page joins the free list once the tree no longer leads to
    // it.
    retired_.push_back(path_.back().offset);
    pages_.pop_back();
    path_.pop_back();
    return page;
  }

  /// Works upward until all that has changed hangs from one page, at `depth` or above.
  void rebalanceUpTo(size_t depth) {
    const auto isBalanced = [&] {
      return pages_.back().count() >= capacity() / 2 && pages_.back().count() <= capacity();
    };
    // Pages below `depth` are taken up in any case. From there on the climb goes on only while a
    // page is less than half full or too full; the root may hold fewer.
    while (path_.size() > 1 && (path_.size() > depth + 1 || !isBalanced())) {
      IndexPage page = retireLowest();
      IndexPage& parent = pages_.back();
      if (page.count() < capacity() / 2 && parent.count() > 0) joinNeighbour(page);
      // When the root's only entry went into the joined page, the root takes over that page's
      // content. The tree loses a level and the root keeps its offset.
      if (path_.size() == 1 && parent.count() == 0) {
        parent = std::move(page);
      } else {
        hang(page, parent, path_.back().slot);
      }
    }
    if (pages_.back().count() > capacity()) {
      // A root that is too full hands its entries to two new pages and keeps just the middle one,
      // so the tree grows a level and the root's offset still holds.
      const IndexPage full = std::exchange(pages_.back(), IndexPage(index_.format_));
      hang(full, pages_.back(), 0);
    }
    write();
  }

  void joinNeighbour(IndexPage& page) {
    IndexPage& parent = pages_.back();
    size_t& slot = path_.back().slot;
    retired_.push_back(parent.child(slot > 0 ? slot - 1 : 1));
    IndexPage right = index_.pageAt(retired_.back());
    // The left neighbour is preferred, and it has to come first in the join, so the two change
    // places and the slot moves back by one. `slot` is a reference because the caller hangs the
    // joined page there.
    if (slot > 0) {
      std::swap(page, right);
      --slot;
    }
    page.join(parent.entry(slot), right);
    parent.erase(slot);
    if (!page.isSound()) index_.file_->failDamaged("its pages are out of order");
  }

  /// Makes `page` the child `slot` of `parent`; two children, if it is too full for one.
  void hang(const IndexPage& page, IndexPage& parent, size_t slot) {
    if (page.count() <= capacity()) return parent.setChild(slot, place(page));
    // With 5 entries where 4 fit, 0 and 1 go left, 2 goes up into the parent, and 3 and 4 go
    // right. The right half takes the old slot first; inserting the left half there moves it on by
    // one.
    const size_t middle = page.count() / 2;
    parent.setChild(slot, place(page.slice(middle + 1, page.count())));
    parent.insert(slot, place(page.slice(0, middle)), page.entry(middle));
  }

  std::uint32_t place(IndexPage page) {
    const std::uint32_t offset = index_.state_.firstFree != 0 ? takeFreePage() : takeNewPage();
    placed_.emplace_back(offset, std::move(page));
    return offset;
  }

  std::uint32_t takeFreePage() {
    const std::uint32_t offset = index_.state_.firstFree;
    index_.state_.firstFree = IndexPage::readNextFree(*index_.file_, offset);
    if (isInUse(offset)) index_.file_->failDamaged("a page in use is listed as free");
    return offset;
  }

  /// A free page may hold anything, so its content proves nothing until the tree leads to it.
  bool isInUse(std::uint32_t offset) {
    if (offset == index_.state_.root || std::ranges::count(std::views::keys(placed_), offset) > 0) {
      return true;
    }
    const IndexPage* page = nullptr;
    const Opt<Error> error = attempt([&] { page = &index_.pageAt(offset); });
    // Content that is no page at all counts as not in use; a refusal by the system says nothing
    // about that and is passed on.
    if (error && error->subCode != kFileDamaged) fail(*error);
    // The search for the page's own first entry passes through this offset only if the tree leads
    // to it.
    return page && page->count() > 0 &&
           std::ranges::count(index_.descend(page->entry(0)), offset, &Step::offset) > 0;
  }

  std::uint32_t takeNewPage() {
    // The size is rounded up to whole pages: two and a half pages give 3 * kPageLength. The file
    // does not grow before `write`, so `end_` remembers what this change has already taken.
    if (end_ == 0) end_ = (index_.file_->size() + kPageLength - 1) / kPageLength * kPageLength;
    if (end_ + kPageLength > kLockOffset) index_.file_->failFull();
    return static_cast<std::uint32_t>(std::exchange(end_, end_ + kPageLength));
  }

  void write() {
    File& file = *index_.file_;
    TreeState& state = index_.state_;
    // The counter goes first: nobody may trust a kept page once a single one has changed.
    ++state.changes;
    state.write(file);
    // The topmost page goes last. Until it is written the tree leads to the old pages, and from
    // then on to the new ones.
    placed_.emplace_back(path_.back().offset, std::move(pages_.back()));
    for (auto& [offset, page] : placed_) {
      file.write(offset, page.bytes());
      // A page taken from the free list may already be kept with its old content, because
      // `isInUse` looked at it, so it has to be replaced.
      index_.pages_.insert_or_assign(offset, std::move(page));
    }
    // Each freed page names the one that was first before it: if page 3 is the first free one,
    // retiring 5 and then 8 gives the list 8, 5, 3.
    for (const std::uint32_t offset : retired_) {
      file.write(offset,
                 IndexPage::freePage(index_.format_, std::exchange(state.firstFree, offset)));
      index_.pages_.erase(offset);
    }
    if (!retired_.empty()) state.write(file);
  }

  IndexFile& index_;
  Path path_;
  std::vector<IndexPage> pages_;
  std::vector<std::pair<std::uint32_t, IndexPage>> placed_;
  std::vector<std::uint32_t> retired_;
  std::uint64_t end_ = 0;
};

IndexFile::IndexFile(std::unique_ptr<File> file)
    : file_(std::move(file)), format_(readKeyFormat(*file_)) {}

void IndexFile::look(const std::function<void()>& steps) {
  file_->inTurn([&] {
    // Nobody else can change an unshared file, so its state is read again only when `isCurrent_`
    // has been lost.
    const TreeState stored = isCurrent_ && !file_->isShared() ? state_ : TreeState::read(*file_);
    // Pages are dropped before the steps and not during a search, because a path points into them.
    // A single call may therefore go beyond the limit.
    if (!isCurrent_ || stored != state_ || pages_.size() > kMostPagesKept) pages_.clear();
    state_ = stored;
    isCurrent_ = true;
    steps();
  });
}

void IndexFile::alter(const std::function<void()>& steps) {
  // The counter comes round again after 65,536 changes, so a writer does not rely on it.
  if (file_->isShared()) isCurrent_ = false;
  look([&] {
    // If the steps fail this stays false, so the next call reads the state anew and drops whatever
    // a half-done change left in memory.
    isCurrent_ = false;
    steps();
    isCurrent_ = true;
  });
}

const IndexPage& IndexFile::pageAt(std::uint32_t offset) {
  const auto kept = pages_.find(offset);
  if (kept != pages_.end()) return kept->second;
  return pages_.emplace(offset, IndexPage::read(*file_, format_, offset)).first->second;
}

IndexFile::Path IndexFile::descend(EntryView target) {
  Path path;
  Opt<EntryView> lower, upper;
  std::uint32_t offset = state_.root;
  do {
    const IndexPage& page = pageAt(offset);
    const size_t count = page.count();
    // The entries of a page have to lie strictly between those on either side of the slot that led
    // to it.
    const bool strays = count > 0 && ((lower && page.entry(0) <= *lower) ||
                                      (upper && page.entry(count - 1) >= *upper));
    if (strays || path.size() == kDeepest) file_->failDamaged("its pages are out of order");
    const size_t slot = page.lowerBound(target);
    if (slot > 0) lower = page.entry(slot - 1);
    if (slot < count) upper = page.entry(slot);
    path.push_back({offset, &page, slot});
    offset = page.child(slot);
  } while (offset != 0);
  return path;
}

// Goes up from the leaf: the first page whose slot is not past its last entry has the smallest
// entry that is not below the target. Null means that the target lies after the whole index.
const IndexFile::Step* IndexFile::following(const Path& path) {
  for (const Step& step : std::views::reverse(path)) {
    if (step.slot < step.page->count()) return &step;
  }
  return nullptr;
}

Opt<IndexEntry> IndexFile::atOrAfter(EntryView target) {
  Opt<IndexEntry> found;
  look([&] {
    const Path path = descend(target);
    if (const Step* step = following(path)) found = owned(step->page->entry(step->slot));
  });
  return found;
}

Opt<IndexEntry> IndexFile::before(EntryView target) {
  Opt<IndexEntry> found;
  look([&] {
    // The deeper a page, the closer its entries are to the target, so the last one found is the
    // right one.
    for (const Step& step : descend(target)) {
      if (step.slot > 0) found = owned(step.page->entry(step.slot - 1));
    }
  });
  return found;
}

// One byte longer than a key and made of the highest byte, the target sorts after each key of the
// format.
Opt<IndexEntry> IndexFile::last() { return before({std::string(format_.size + 1, '\xFF')}); }

bool IndexFile::contains(EntryView entry) {
  const Opt<IndexEntry> found = atOrAfter(entry);
  return found && EntryView(*found) == entry;
}

void IndexFile::insert(EntryView entry) {
  alter([&] {
    // A unique index is searched by the key alone, so a key that is present under another record
    // makes the insertion do nothing.
    const Path path = descend(format_.unique ? EntryView{entry.key} : entry);
    if (const Step* step = following(path)) {
      const EntryView next = step->page->entry(step->slot);
      if (format_.unique ? next.key == entry.key : next == entry) return;
    }
    Change(*this, path).insert(entry);
  });
}

void IndexFile::remove(EntryView entry) {
  alter([&] {
    const Path path = descend(entry);
    const Step* step = following(path);
    if (step && step->page->entry(step->slot) == entry) {
      // The distance from the start of the path is the depth of the page that holds the entry.
      Change(*this, path).remove(step - path.data());
    }
  });
}

void IndexFile::removeAll() {
  alter([&] {
    // The counter goes on instead of starting again, which tells other users that the pages they
    // keep are out of date.
    state_ = {.changes = ++state_.changes, .root = kPageLength};
    pages_.clear();
    file_->write(0, headerPage(format_, state_) + IndexPage(format_).bytes());
    file_->truncate(2 * kPageLength);
  });
}

}  // namespace kreto::tables
