/*
 * Stores texts in blocks of 512 bytes, where a text starts on a block of its own, ends in two
 * marks and is padded with NUL. Block 0 is the header, whose first four bytes name the next free
 * block. `add` writes the text first and that number last, so a writer that dies in between leaves
 * a number too low, which `nextFreeBlock` makes good from the file's size.
 */
#include "runtime/tables/format/memo_file.h"

#include <algorithm>

#include "common/error.h"
#include "common/text.h"
#include "runtime/tables/format/bytes.h"

namespace kreto::tables {
namespace {

constexpr size_t kBlockLength = 512;
constexpr size_t kEndMarks = 2;

std::uint64_t blocksFor(std::uint64_t bytes) { return (bytes + kBlockLength - 1) / kBlockLength; }

}  // namespace

std::string emptyDbt() { return padRight(bytesOf<std::uint32_t>(1), kBlockLength, '\0'); }

void requireStorableMemo(std::string_view text) {
  if (text.find(kEndMark) != std::string::npos) fail("a memo cannot hold the character 26");
}

MemoFile::MemoFile(std::unique_ptr<File> file) : file_(std::move(file)) {
  if (file_->size() < sizeof(std::uint32_t)) file_->failDamaged("it has no header");
}

std::string MemoFile::read(std::int64_t block) const {
  if (block == 0) return {};
  if (block < 0 || block > UINT32_MAX) file_->failDamaged("a record names no block of it");
  std::string text;
  // The buffer doubles from round to round: 512, 1024, 2048 bytes. A mark counts only among the
  // bytes that were really read.
  for (size_t wanted = kBlockLength;; wanted = text.size()) {
    const size_t had = text.size();
    text.resize(had + wanted);
    const size_t got = file_->readSome(block * kBlockLength + had, {&text[had], wanted});
    if (const size_t end = text.find(kEndMark, had); end < had + got) return text.erase(end);
    if (got < wanted) file_->failDamaged("a memo has no end");
  }
}

std::uint32_t MemoFile::nextFreeBlock() const {
  const std::uint64_t named = load<std::uint32_t>(file_->read(0, sizeof(std::uint32_t)), 0);
  const std::uint64_t present = blocksFor(file_->size());
  // Some writers count one block more than they fill. Fewer are named after a writer has died.
  if (named > present + 1) file_->failDamaged("it holds fewer blocks than it counts");
  return static_cast<std::uint32_t>(std::max(named, present));
}

std::uint32_t MemoFile::add(std::string_view text) {
  if (text.empty()) return 0;
  requireStorableMemo(text);
  std::string blocks = std::string(text).append(kEndMarks, kEndMark);
  // A text of 510 bytes fills one block together with its marks; one of 511 takes two.
  blocks.resize(blocksFor(blocks.size()) * kBlockLength);

  std::uint32_t block = 0;
  file_->inTurn([&] {
    block = nextFreeBlock();
    const std::uint64_t offset = std::uint64_t{block} * kBlockLength;
    if (file_->isShared() && offset + blocks.size() > kLockOffset) file_->failFull();
    // Blocks past the count are free to anyone; a write that fails gives back what it took.
    const std::uint64_t size = file_->size();
    try {
      file_->write(offset, blocks);
    } catch (const Break&) {
      (void)attempt([&] {
        // `offset` is not below `size`, because the blocks present are rounded up, so cutting back
        // to `size` loses no earlier text.
        if (file_->size() > size) file_->truncate(size);
      });
      throw;
    }
    file_->write(0, bytesOf<std::uint32_t>(block + blocksFor(blocks.size())));
  });
  return block;
}

void MemoFile::removeAll() {
  // The header goes first: if the file were cut while the old, higher number stood in it,
  // `nextFreeBlock` could report damage.
  file_->write(0, emptyDbt());
  file_->truncate(kBlockLength);
}

}  // namespace kreto::tables
