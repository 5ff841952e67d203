#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// An NTX file as another program reads it: from its bytes alone, not through IndexFile.

namespace kreto::test {

class NtxPages {
 public:
  using Entry = std::pair<std::string, std::uint32_t>;
  static constexpr size_t kPageLength = 1024;

  explicit NtxPages(std::string content) : content_(std::move(content)) {
    walk(number(4), 0);
    for (std::uint32_t page = number(8); page != 0; page = number(placeOf(page, 0))) {
      if (!freePages.insert(page).second || treePages.contains(page)) {
        faults.push_back("the free page " + std::to_string(page) + " is listed twice or in use");
        break;
      }
      checkLayout(page);
    }
    pagesAtLevel.assign(pagesAtDepth_.rbegin(), pagesAtDepth_.rend());
    for (auto& [entry, depth] : levelOf) depth = height() - 1 - depth;
  }

  /// In the order of the index.
  std::vector<Entry> entries;
  /// Where each entry lies: 0 in a leaf, 1 in the page above, and so on.
  std::map<Entry, size_t> levelOf;
  std::map<Entry, std::uint32_t> pageOf;
  /// How many pages lie at each level, from the leaves up.
  std::vector<size_t> pagesAtLevel;
  std::set<std::uint32_t> treePages;
  std::set<std::uint32_t> freePages;
  /// How each page of the tree or the free list differs from the same page as C_NTX writes it.
  std::vector<std::string> faults;

  size_t height() const { return pagesAtLevel.size(); }
  size_t lostPages() const {
    return content_.size() / kPageLength - 1 - treePages.size() - freePages.size();
  }
  std::string page(std::uint32_t offset) const { return content_.substr(offset, kPageLength); }
  size_t keysIn(std::uint32_t page) const { return word(page); }

  /// A page as C_NTX writes it: the count, the places of all items one after the other, the items
  /// of the keys, and after them the child of the greater keys alone; NUL everywhere else.
  static std::string clean(std::string_view stored, size_t keySize, size_t capacity) {
    const auto word = [&](size_t offset) { return load<std::uint16_t>(stored, offset); };
    const size_t itemLength = keySize + 8;
    const size_t itemsAt = 2 * (capacity + 2);
    std::string page(kPageLength, '\0');
    std::memcpy(&page[0], stored.data(), 2);
    for (size_t slot = 0; slot <= capacity; ++slot) {
      const auto place = static_cast<std::uint16_t>(itemsAt + slot * itemLength);
      std::memcpy(&page[2 + 2 * slot], &place, 2);
    }
    const size_t count = std::min<size_t>(word(0), capacity);
    for (size_t slot = 0; slot <= count; ++slot) {
      const size_t place = word(2 + 2 * slot);
      const size_t length = slot < count ? itemLength : 4;
      if (place + length > kPageLength) break;
      std::memcpy(&page[itemsAt + slot * itemLength], &stored[place], length);
    }
    return page;
  }

 private:
  template <class Integer>
  static Integer load(std::string_view bytes, size_t offset) {
    Integer value;
    std::memcpy(&value, &bytes[offset], sizeof value);
    return value;
  }

  size_t word(size_t offset) const { return load<std::uint16_t>(content_, offset); }
  std::uint32_t number(size_t offset) const { return load<std::uint32_t>(content_, offset); }
  size_t placeOf(size_t page, size_t slot) const { return page + word(page + 2 + 2 * slot); }

  void checkLayout(std::uint32_t offset) {
    const std::string stored = page(offset);
    const std::string expected = clean(stored, word(14), word(18));
    if (stored == expected) return;
    size_t at = 0;
    while (stored[at] == expected[at]) ++at;
    const size_t itemLength = word(14) + 8;
    const size_t last = 2 * (word(18) + 2) + word(offset) * itemLength;
    std::string fault = "page " + std::to_string(offset) + " differs at byte " + std::to_string(at);
    if (at >= last + 4 && at < last + itemLength) {
      fault += ", in the item after its last key: record " +
               std::to_string(load<std::uint32_t>(stored, last + 4)) + ", key \"" +
               stored.substr(last + 8, word(14)) + "\"";
    }
    faults.push_back(fault);
  }

  void walk(std::uint32_t offset, size_t depth) {
    if (offset == 0 || offset % kPageLength != 0 || offset + kPageLength > content_.size() ||
        !treePages.insert(offset).second || depth > 32) {
      if (offset != 0) faults.push_back("a page names the page " + std::to_string(offset));
      return;
    }
    checkLayout(offset);
    if (pagesAtDepth_.size() <= depth) pagesAtDepth_.resize(depth + 1);
    ++pagesAtDepth_[depth];
    const size_t count = word(offset);
    for (size_t slot = 0; slot <= count; ++slot) {
      const size_t item = placeOf(offset, slot);
      walk(number(item), depth + 1);
      if (slot == count) break;
      entries.emplace_back(content_.substr(item + 8, word(14)), number(item + 4));
      levelOf[entries.back()] = depth;
      pageOf[entries.back()] = offset;
    }
  }

  std::string content_;
  std::vector<size_t> pagesAtDepth_;
};

/// What a change did to the tree, as told by its pages: "insertion", "removal at level 1",
/// "split at level 0", "join at level 1", "new root", "root taken away", "page from the free list".
inline std::set<std::string> kindsOfChange(const NtxPages& before, const NtxPages& after) {
  std::set<std::string> kinds;
  const std::string level = " at level ";
  const std::set<NtxPages::Entry> was(before.entries.begin(), before.entries.end());
  const std::set<NtxPages::Entry> is(after.entries.begin(), after.entries.end());
  for (const NtxPages::Entry& entry : was) {
    if (!is.contains(entry))
      kinds.insert("removal" + level + std::to_string(before.levelOf.at(entry)));
  }
  for (const NtxPages::Entry& entry : is) {
    if (!was.contains(entry)) kinds.insert("insertion");
  }
  for (size_t n = 0; n < std::min(before.height(), after.height()); ++n) {
    const size_t pagesBefore = before.pagesAtLevel[n];
    const size_t pagesAfter = after.pagesAtLevel[n];
    if (pagesAfter != pagesBefore) {
      kinds.insert((pagesAfter > pagesBefore ? "split" : "join") + level + std::to_string(n));
    }
  }
  if (after.height() > before.height()) kinds.insert("new root");
  if (after.height() < before.height()) kinds.insert("root taken away");
  for (const std::uint32_t page : after.treePages) {
    if (before.freePages.contains(page)) kinds.insert("page from the free list");
  }
  return kinds;
}

}  // namespace kreto::test
