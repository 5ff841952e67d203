#pragma once

#include "common/value.h"
#include "runtime/tables/format/file.h"

namespace kreto::tables {

inline constexpr std::uint32_t kPageLength = 1024;

/// What the keys of an index are. It stays as it is for the life of the file.
struct KeyFormat {
  std::string expression;
  size_t size = 0;
  int decimals = 0;
  /// Of the records with equal keys only the first is entered.
  bool unique = false;

  /// The `size` bytes that sort as the value does. A text is padded or cut; there are none for a
  /// number that is too wide.
  Opt<std::string> tryEncode(const Value& value) const;
  /// The same, with a run-time error for a number that is too wide.
  std::string encode(const Value& value) const;

  /// How many keys a page holds.
  size_t pageCapacity() const;
  /// Whether the file format has room for this expression and size.
  bool isPossible() const;
};

/// The part of an index's first page that writers change.
struct TreeState {
  std::uint16_t changes = 0;
  std::uint32_t root = 0;
  std::uint32_t firstFree = 0;

  static TreeState read(const File& file);
  void write(File& file) const;

  friend bool operator==(const TreeState&, const TreeState&) = default;
};

KeyFormat readKeyFormat(const File& file);
std::string headerPage(const KeyFormat& format, const TreeState& state);

}  // namespace kreto::tables
