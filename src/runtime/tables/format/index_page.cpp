/*
 * Converts tree pages between their stored form and a compact one in memory, and edits the latter.
 * In the file a list of places leads to the items; in memory the items stand in slot order in one
 * string, child first, then record and key. `read` checks a page before handing it out, and
 * `bytes` lays it out anew. There is one item more than entries, so the length of the string gives
 * the count.
 */
#include "runtime/tables/format/index_page.h"

#include <algorithm>
#include <ranges>

#include "runtime/tables/format/bytes.h"

namespace kreto::tables {
namespace {

constexpr size_t kRecordAt = 4;
constexpr size_t kKeyAt = 8;

/// Where a stored page names the place of an item: after the count.
constexpr size_t placeAt(size_t slot) { return (1 + slot) * sizeof(std::uint16_t); }

std::string readPage(const File& file, std::uint32_t offset) {
  if (offset == 0 || offset % kPageLength != 0) file.failDamaged("it names a page that is none");
  return file.read(offset, kPageLength);
}

std::string_view itemOf(const File& file, std::string_view page, size_t slot, size_t length) {
  const size_t place = load<std::uint16_t>(page, placeAt(slot));
  if (place < placeAt(slot + 1) || place + length > kPageLength) {
    file.failDamaged("an item lies outside its page");
  }
  return page.substr(place, length);
}

}  // namespace

IndexPage::IndexPage(const KeyFormat& format, size_t count)
    : itemLength_(kKeyAt + format.size),
      capacity_(format.pageCapacity()),
      items_((count + 1) * itemLength_, '\0') {}

IndexPage IndexPage::read(const File& file, const KeyFormat& format, std::uint32_t offset) {
  const std::string stored = readPage(file, offset);
  const size_t count = load<std::uint16_t>(stored, 0);
  IndexPage page(format);
  // This has to precede the loop, since a stored count of up to 65535 would lead `placeAt` beyond
  // the page.
  if (count > page.capacity_) file.failDamaged("a page counts more keys than it can hold");
  page.items_.clear();
  for (size_t slot = 0; slot < count; ++slot) {
    page.items_ += itemOf(file, stored, slot, page.itemLength_);
  }
  page.items_ += itemOf(file, stored, count, kRecordAt);
  page.items_.resize((count + 1) * page.itemLength_);
  if (!page.isSound()) file.failDamaged("a page is out of order");
  return page;
}

std::uint32_t IndexPage::readNextFree(const File& file, std::uint32_t offset) {
  return load<std::uint32_t>(itemOf(file, readPage(file, offset), 0, kRecordAt), 0);
}

std::string IndexPage::freePage(const KeyFormat& format, std::uint32_t nextFree) {
  IndexPage page(format);
  page.setChild(0, nextFree);
  return page.bytes();
}

std::string IndexPage::bytes() const {
  std::string stored(kPageLength, '\0');
  // The count must be within the capacity again by now. With keys of 10 bytes the capacity is 50,
  // the items begin at 52 * 2 = 104, and the second one stands at 122.
  const size_t itemsAt = placeAt(capacity_ + 1);
  store<std::uint16_t>(stored, 0, count());
  for (size_t slot = 0; slot <= capacity_; ++slot) {
    store<std::uint16_t>(stored, placeAt(slot), itemsAt + slot * itemLength_);
  }
  // The item after the last key is its child alone: no record, and key bytes of NUL, as C_NTX
  // leaves them.
  items_.copy(&stored[itemsAt], count() * itemLength_ + kRecordAt);
  return stored;
}

// The key points into `items_`, so it is good until the page is next changed or goes away.
EntryView IndexPage::entry(size_t slot) const {
  const std::string_view item = std::string_view(items_).substr(slot * itemLength_, itemLength_);
  return {item.substr(kKeyAt), load<RecordNumber>(item, kRecordAt)};
}

std::uint32_t IndexPage::child(size_t slot) const {
  return load<std::uint32_t>(items_, slot * itemLength_);
}

size_t IndexPage::lowerBound(EntryView target) const {
  const auto slots = std::views::iota(0, static_cast<int>(count()));
  return std::ranges::partition_point(slots, [&](int slot) { return entry(slot) < target; }) -
         slots.begin();
}

bool IndexPage::isSound() const {
  const bool isLeaf = child(count()) == 0;
  for (size_t slot = 0; slot < count(); ++slot) {
    const EntryView here = entry(slot);
    if (here.record == 0 || here.record >= kLockOffset || (child(slot) == 0) != isLeaf)
      return false;
    // The record is compared too, so equal keys may follow each other as long as their records
    // ascend.
    if (slot > 0 && entry(slot - 1) >= here) return false;
  }
  return true;
}

void IndexPage::setEntry(size_t slot, EntryView entry) {
  store<RecordNumber>(items_, slot * itemLength_ + kRecordAt, entry.record);
  entry.key.copy(&items_[slot * itemLength_ + kKeyAt], itemLength_ - kKeyAt);
}

void IndexPage::setChild(size_t slot, std::uint32_t child) {
  store<std::uint32_t>(items_, slot * itemLength_, child);
}

// What stood at `slot` moves up by one, so the new child comes to stand left of the new entry and
// the old child right of it. `entry` must not point into this page, whose bytes the insertion
// moves.
void IndexPage::insert(size_t slot, std::uint32_t child, EntryView entry) {
  items_.insert(slot * itemLength_, itemLength_, '\0');
  setChild(slot, child);
  setEntry(slot, entry);
}

void IndexPage::erase(size_t slot) {
  // For the last child this removes an item without an entry. The item before it then becomes the
  // last, and clearing it drops its entry. The page must have at least one entry.
  items_.erase(slot * itemLength_, itemLength_);
  clearLastItem();
}

void IndexPage::join(EntryView separator, const IndexPage& right) {
  // The last item has its child already, and the separator completes it. Pages of 3 and 4 entries
  // give 4 + 5 items, that is 8 entries.
  setEntry(count(), separator);
  items_ += right.items_;
  clearLastItem();
}

IndexPage IndexPage::slice(size_t first, size_t end) const {
  IndexPage part = *this;
  // Item `end` comes along for its child, and its entry is then cleared. Cutting 5 entries into
  // `slice(0, 2)` and `slice(3, 5)` leaves entry 2 in neither part, so it can serve as their
  // separator.
  part.items_ = items_.substr(first * itemLength_, (end - first + 1) * itemLength_);
  part.clearLastItem();
  return part;
}

void IndexPage::clearLastItem() {
  std::fill(items_.end() - static_cast<std::ptrdiff_t>(itemLength_ - kRecordAt), items_.end(),
            '\0');
}

}  // namespace kreto::tables
