#pragma once

#include <memory>

#include "runtime/tables/format/file.h"

namespace kreto::tables {

/// The content of a memo file without memos.
std::string emptyDbt();

/// A text with the end mark in it is a run-time error.
void requireStorableMemo(std::string_view text);

/// The texts of a table's memo fields. A text is never overwritten, so a record keeps its old one
/// until the record itself is written.
class MemoFile {
 public:
  explicit MemoFile(std::unique_ptr<File> file);

  File& file() const { return *file_; }

  /// Block 0 stands for the empty text.
  std::string read(std::int64_t block) const;
  /// Gives the block where the text now begins, 0 for an empty one. A text that cannot be stored,
  /// or a file that cannot grow, is a run-time error, and the file keeps its size.
  std::uint32_t add(std::string_view text);
  void removeAll();

 private:
  std::uint32_t nextFreeBlock() const;

  std::unique_ptr<File> file_;
};

}  // namespace kreto::tables
