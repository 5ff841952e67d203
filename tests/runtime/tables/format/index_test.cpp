/*
 * Checks NTX index files by comparing their bytes with a sorted set of entries that went through
 * the same changes. buildIndex or an IndexFile writes into a string, and Reader or NtxPages then
 * walks the pages from the raw bytes, without the code under test. RandomChanges updates its own
 * model first and hands back the matching change, which the test must then apply to the index, or
 * the two drift apart. Long keys keep pages nearly empty of entries, so that splits, joins and new
 * roots come after few steps.
 */
#include <gmock/gmock.h>

#include <random>
#include <set>

#include "common/text.h"
#include "memory_file.h"
#include "ntx_pages.h"
#include "runtime/tables/format/bytes.h"
#include "runtime/tables/format/index_builder.h"
#include "runtime/tables/format/index_file.h"

namespace kreto::tables {
namespace {

using namespace std::string_literals;
using test::NtxPages;
using testing::IsEmpty;
using Entry = std::pair<std::string, RecordNumber>;
using Entries = std::vector<Entry>;

/// Keys so long that a page holds two, four or eight, and a small tree is a deep one.
constexpr size_t kKeySizes[] = {300, 190, 100};

// Record numbers start at 1, hence keys[n - 1]. Without keys the result is an empty index that an
// IndexFile can open.
std::string built(const KeyFormat& format, const std::vector<std::string>& keys = {}) {
  std::string content;
  buildIndex(*fileOver(content), format, keys.size(), [&](RecordNumber n) { return keys[n - 1]; });
  return content;
}

/// Walks the file's bytes as another program would, and checks that the tree is balanced.
class Reader {
 public:
  explicit Reader(const std::string& content) : content_(content) {
    // The header holds the root at offset 4 and the first free page at 8. The tree is walked
    // first, so that the free list, chained through the child of each page's first item, can be
    // checked against it. A page met twice throws, which also ends a list that loops.
    walk(load<std::uint32_t>(content_, 4), 0);
    for (auto page = load<std::uint32_t>(content_, 8); page != 0; page = childOf(itemOf(page, 0))) {
      if (!pages_.insert(page).second) throw std::runtime_error("a free page is in use");
    }
  }

  Entries entries;
  // Leaves out the header page and every page reached through the tree or the free list. What
  // remains could never be used again.
  size_t lostPages() const { return content_.size() / 1024 - 1 - pages_.size(); }

 private:
  size_t word(size_t offset) const { return load<std::uint16_t>(content_, offset); }
  // A page starts with its key count, followed by two-byte places of its items, counted from the
  // start of the page.
  size_t itemOf(size_t page, size_t slot) const { return page + word(page + 2 + 2 * slot); }
  std::uint32_t childOf(size_t item) const { return load<std::uint32_t>(content_, item); }

  // Child 0 ends a branch. The first one met sets the leaf depth and the others must match it,
  // which is what makes the tree balanced.
  void walk(size_t page, int depth) {
    if (page == 0) {
      if (!leafDepth_) leafDepth_ = depth;
      EXPECT_EQ(depth, leafDepth_);
      return;
    }
    pages_.insert(page);
    EXPECT_LE(word(page), word(18));
    // Each page but the root must hold at least the minimum from the header, which is half the
    // maximum at offset 18.
    EXPECT_GE(word(page), depth > 0 ? word(20) : 0);
    // There is one item more than there are keys: the last one has only the child with the greater
    // keys. Visiting a child before the key of its item gives the entries in index order.
    for (size_t slot = 0; slot <= word(page); ++slot) {
      const size_t item = itemOf(page, slot);
      walk(childOf(item), depth + 1);
      if (slot == word(page)) break;
      entries.emplace_back(content_.substr(item + 8, word(14)), childOf(item + 4));
    }
  }

  // Only a reference, so the string must outlive the Reader. The entries are those of the moment
  // of construction.
  const std::string& content_;
  std::set<size_t> pages_;
  Opt<int> leafDepth_;
};

class RandomChanges {
 public:
  explicit RandomChanges(size_t keySize) : keySize_(keySize) {}

  // The characters run from code 120 to 139, across the limit of a signed char, so keys must be
  // compared as unsigned bytes. With only twenty different keys many entries share one, and the
  // record number decides their order.
  std::string key() { return padLeft(std::string(1, 'x' + random_() % 20), keySize_); }

  /// Changes the model, and gives the same change for an index.
  std::function<void(IndexFile&)> next(bool growing) {
    // Removes in three of ten steps while growing and in eight of ten while shrinking. An empty
    // model has nothing to remove and gets an insertion.
    isRemoval = !model_.empty() && random_() % 10 < (growing ? 3 : 8);
    if (isRemoval) {
      // The change holds its own copy of the entry, so it can be run several times and on
      // different files.
      const Entry entry =
          model_.extract(std::next(model_.begin(), random_() % model_.size())).value();
      changed = entry;
      return [entry](IndexFile& index) { index.remove({entry.first, entry.second}); };
    }
    // If the set already has this entry, it stays as it is, yet the insertion is still handed out.
    // The index must then ignore it too.
    const Entry entry = *model_.emplace(key(), 1 + random_() % 200).first;
    changed = entry;
    return [entry](IndexFile& index) { index.insert({entry.first, entry.second}); };
  }

  /// Of the last change.
  bool isRemoval = false;
  Entry changed;

  Entries model() const { return {model_.begin(), model_.end()}; }

 private:
  size_t keySize_;
  // The fixed seed repeats the same changes in each run, so a failing step can be found again.
  std::mt19937 random_{1};
  std::set<Entry> model_;
};

TEST(IndexKey, SortsAsItsValueDoes) {
  const KeyFormat number{.expression = "N", .size = 6, .decimals = 2};
  EXPECT_EQ(number.encode(12.5), "012.50");
  // In a negative number each digit d becomes the character d places before the comma: 0 is ",", 1
  // is "+", 2 is "*" and 5 is "'". Greater digits thus sort lower, and all of them sort before
  // "0", where the other numbers start.
  EXPECT_EQ(number.encode(-12.5), ",+*.',");
  // 1000.00 would need seven characters.
  EXPECT_EQ(number.tryEncode(1000), std::nullopt);
  std::string before;
  for (const double value : {-99.99, -10.0, -9.99, -0.01, 0.0, 0.01, 9.99, 10.0, 999.99}) {
    // exchange returns the previous key and stores the new one. The first comparison is with the
    // empty string, which is less than any key.
    EXPECT_LT(std::exchange(before, number.encode(value)), number.encode(value)) << value;
  }
  EXPECT_EQ(KeyFormat({.size = 8}).encode(Date(2026, 3, 4)), "20260304");
  EXPECT_EQ(KeyFormat({.size = 1}).encode(true), "T");
}

TEST(IndexBuilder, WritesTheHeaderAndKeepsOnlyTheFirstOfUniqueKeys) {
  const std::string content =
      built({.expression = "SIFRA", .size = 1, .unique = true}, {"b", "a", "b", "a"});

  // The root is at 0x0400 = 1024 and the free list is empty. An item takes 9 bytes, a child and a
  // record number of 4 each and the key of 1. A page holds at most 0x5A = 90 keys and at least
  // 0x2D = 45.
  EXPECT_EQ(content.substr(0, 28), "\6\0\0\0\0\4\0\0\0\0\0\0\x09\0\1\0\0\0\x5A\0\x2D\0SIFRA\0"s);
  EXPECT_EQ(content[278], 1);
  EXPECT_EQ(Reader(content).entries, (Entries{{"a", 2}, {"b", 1}}));
}

TEST(IndexBuilder, MakesABalancedTreeOfAnyCount) {
  for (const size_t keySize : kKeySizes) {
    RandomChanges random(keySize);
    std::vector<std::string> keys;
    std::set<Entry> model;
    while (keys.size() < 130) {
      const std::string content = built({.expression = "K", .size = keySize}, keys);
      // Runs for each count from 0 to 129, before the next key is added, so an empty index is
      // checked as well.
      ASSERT_EQ(Reader(content).entries, Entries(model.begin(), model.end())) << keys.size();
      keys.push_back(random.key());
      model.emplace(keys.back(), keys.size());
    }
  }
}

TEST(IndexFile, EqualsASortedModelWhileTwoUsersChangeIt) {
  for (const size_t keySize : kKeySizes) {
    std::string content = built({.expression = "K", .size = keySize});
    IndexFile users[] = {IndexFile(fileOver(content)), IndexFile(fileOver(content))};
    RandomChanges changes(keySize);
    for (int step = 1; step <= 2000; ++step) {
      // step % 3 / 2 gives 0, 0, 1, so the second user makes every third change. Each one must
      // notice what the other has written since its last look. A round of 1000 steps adds about
      // 220 entries and then removes up to 270, which brings the tree close to empty again.
      changes.next(step % 1000 < 550)(users[step % 3 / 2]);
      if (step % 100 != 0) continue;

      const Reader reader(content);
      ASSERT_EQ(reader.entries, changes.model());
      EXPECT_EQ(reader.lostPages(), 0u);
      IndexFile& index = users[0];
      Entries forward, backward;
      for (auto at = index.first(); at; at = index.after(*at)) {
        forward.emplace_back(at->key, at->record);
      }
      for (auto at = index.last(); at; at = index.before(*at)) {
        // Inserting at the front turns the backward walk into ascending order, so it can be
        // compared with the same list.
        backward.emplace(backward.begin(), at->key, at->record);
      }
      EXPECT_EQ(forward, reader.entries);
      EXPECT_EQ(backward, reader.entries);
    }
  }
}

TEST(IndexFile, IsWholeWheneverItsWriterIsKilled) {
  std::string content = built({.expression = "K", .size = kKeySizes[0]});
  RandomChanges changes(kKeySizes[0]);
  for (int step = 0; step < 300; ++step) {
    // Must be taken before next, which already changes the model.
    const Entries before = changes.model();
    const auto change = changes.next(step < 180);
    // Repeats the change on a fresh copy, killed before its first write, then its second and so
    // on, until it gets through. Only that finished copy becomes the content for the next step.
    for (int writes = 0;; ++writes) {
      std::string copy = content;
      try {
        IndexFile dying(fileOver(copy, writes));
        change(dying);
        content = copy;
        break;
      } catch (const Killed&) {
        // After a kill the index holds either all of the change or none of it. Another user must
        // then be able to repeat the change in both cases, so inserting a present entry or
        // removing an absent one does no harm.
        ASSERT_THAT(Reader(copy).entries, testing::AnyOf(before, changes.model()));
        ASSERT_THAT(NtxPages(copy).faults, IsEmpty());
        IndexFile next(fileOver(copy));
        change(next);
        ASSERT_EQ(Reader(copy).entries, changes.model());
      }
    }
  }
}

TEST(IndexBuilder, WritesPagesThatTheCheckOfPagesTakesForClean) {
  const KeyFormat format{.expression = "K", .size = 100};
  std::vector<std::string> keys;
  // 7 and 200 have no common factor, so each number from 0 to 199 comes once, out of order. Two
  // levels of 8 keys a page hold at most 8 + 9 * 8 = 80 entries, so 200 need a third.
  for (int n = 0; n < 200; ++n) keys.push_back(format.encode(std::to_string(n * 7 % 200)));
  const std::string content = built(format, keys);
  const NtxPages pages(content);
  EXPECT_EQ(pages.height(), 3u);
  EXPECT_THAT(pages.faults, IsEmpty());
  for (const std::uint32_t page : pages.treePages) {
    // Takes the key size and capacity from the format, while the faults of NtxPages rest on those
    // in the file's own header.
    EXPECT_EQ(NtxPages::clean(pages.page(page), format.size, format.pageCapacity()),
              pages.page(page));
  }
}

// Every page that a change writes reads the same whoever reads it: as if C_NTX had written it.
TEST(IndexFile, WritesEveryPageAsCNtxDoesAfterEveryKindOfChange) {
  const std::set<std::string> everyKind = {
      "insertion",        "removal at level 0",     "removal at level 1", "split at level 0",
      "split at level 1", "join at level 0",        "join at level 1",    "new root",
      "root taken away",  "page from the free list"};
  for (const size_t keySize : {kKeySizes[0], kKeySizes[2]}) {
    std::string content = built({.expression = "K", .size = keySize});
    IndexFile index(fileOver(content));
    RandomChanges changes(keySize);
    std::set<std::string> seen;
    NtxPages before(content);
    // Grows for 600 steps, then shrinks until the model is empty. The tree must end as a single
    // empty root, so the kinds that take pages away occur as well.
    for (int step = 0; step < 2000 && (step < 600 || !changes.model().empty()); ++step) {
      changes.next(step < 600)(index);
      // NtxPages keeps a copy of the bytes, so the state before a change stays readable after it.
      NtxPages after(content);
      const std::set<std::string> kinds = test::kindsOfChange(before, after);
      ASSERT_THAT(after.faults, IsEmpty())
          << "step " << step << ": " << join({kinds.begin(), kinds.end()}, ", ");
      ASSERT_EQ(after.entries, changes.model());
      seen.insert(kinds.begin(), kinds.end());
      before = std::move(after);
    }
    EXPECT_EQ(before.height(), 1u);
    for (const std::string& kind : everyKind) EXPECT_TRUE(seen.contains(kind)) << kind;
  }
}

TEST(IndexFile, ReadsAnEntryLeftAfterTheLastKeyAndWritesItsPageCleanOnceItChanges) {
  const KeyFormat format{.expression = "K", .size = 100};
  std::vector<std::string> keys;
  for (int n = 0; n < 60; ++n) keys.push_back(format.encode(std::to_string(n * 7 % 60 + 100)));
  std::string content = built(format, keys);
  const NtxPages clean(content);
  ASSERT_EQ(clean.height(), 2u);

  // As the writer before this one left them: the record and key of an entry that had been there.
  for (const std::uint32_t page : clean.treePages) {
    const auto count = load<std::uint16_t>(content, page);
    const size_t last = page + load<std::uint16_t>(content, page + 2 + 2 * count);
    // The place of the last key's item, one slot before that of the final child. Its record and
    // key are copied behind that child, whose own four bytes stay. The page must hold at least one
    // key.
    const size_t before = page + load<std::uint16_t>(content, page + 2 * count);
    content.replace(last + 4, 4 + format.size, content, before + 4, 4 + format.size);
  }
  ASSERT_EQ(NtxPages(content).faults.size(), clean.treePages.size());
  ASSERT_EQ(NtxPages(content).entries, clean.entries);

  IndexFile index(fileOver(content));
  Entries forward;
  for (auto at = index.first(); at; at = index.after(*at))
    forward.emplace_back(at->key, at->record);
  EXPECT_EQ(forward, clean.entries);
  EXPECT_EQ(index.last()->record, clean.entries.back().second);

  const auto changedPagesAreClean = [&](const std::function<void()>& change) {
    const std::string was = content;
    change();
    const NtxPages pages(content);
    size_t changed = 0;
    for (const std::uint32_t page : pages.treePages) {
      const std::string now = pages.page(page);
      // Pages that the change left alone may keep their old leftovers. A page added at the old end
      // of the file compares with an empty string and counts as changed.
      if (now == was.substr(page, 1024)) continue;
      ++changed;
      EXPECT_EQ(NtxPages::clean(now, format.size, format.pageCapacity()), now) << page;
    }
    EXPECT_GT(changed, 0u);
    return pages.faults.size();
  };
  const size_t stale = changedPagesAreClean([&] { index.insert({format.encode("1000"), 61}); });
  EXPECT_LT(stale, clean.treePages.size());
  // With two levels, level 1 is the root. Taking a key out of it needs another entry to part the
  // children, so the change reaches beyond a single leaf.
  const Entry inner =
      std::ranges::find_if(clean.levelOf, [](auto& e) { return e.second == 1; })->first;
  EXPECT_LT(changedPagesAreClean([&] { index.remove({inner.first, inner.second}); }), stale);

  std::vector<std::string> rebuilt;
  for (const auto& [key, record] : NtxPages(content).entries) rebuilt.push_back(key);
  EXPECT_THAT(NtxPages(built(format, rebuilt)).faults, IsEmpty());
}

TEST(IndexFile, LoopsOfPagesAreDamage) {
  const KeyFormat format{.expression = "K", .size = kKeySizes[0]};
  const std::string key = format.encode("a");
  const std::string whole = built(format, {key, key, key, key, key});
  const auto root = load<std::uint32_t>(whole, 4);

  std::string ownChild = whole;
  // Makes the first child of the root the root itself, so that a descent to the first entry would
  // never reach a leaf.
  store<std::uint32_t>(ownChild, root + load<std::uint16_t>(whole, root + 2), root);
  EXPECT_EQ(subCodeOf([&] { IndexFile(fileOver(ownChild)).first(); }), kFileDamaged);

  std::string leafListedAsFree = whole;
  store<std::uint32_t>(leafListedAsFree, 8, 1024);
  EXPECT_EQ(subCodeOf([&] {
              IndexFile(fileOver(leafListedAsFree)).insert({key, 6});
            }),
            kFileDamaged);
  // The insertion must fail before it writes to any page; otherwise the leaf listed as free would
  // lose its entries.
  EXPECT_EQ(leafListedAsFree.substr(1024), whole.substr(1024));
}

}  // namespace
}  // namespace kreto::tables
