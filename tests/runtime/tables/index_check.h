#pragma once

#include <ostream>
#include <set>
#include <string>
#include <tuple>

#include "format/ntx_pages.h"
#include "kreto/tables.h"
#include "support/files.h"

namespace kreto::tables {

/// An index file, read from its bytes, against the records of its table.
struct IndexCheck {
  size_t entries = 0;
  /// Records without the entry of their key.
  size_t missing = 0;
  /// Entries that no record has: out of date, or of a record that is not counted yet.
  size_t surplus = 0;
  /// Entries of the record after the last, which an append that did not end has left; the next
  /// append takes them over. They count as surplus too.
  size_t afterTheLast = 0;
  /// Entries of records past the one after the last.
  size_t pastTheEnd = 0;
  /// Entries of the record after the last whose bytes are not in the table file.
  size_t pastTheFile = 0;
  /// Pages that are not as C_NTX writes them.
  size_t faultyPages = 0;
};

/// `key` gives the key of the current record as the index holds it.
inline IndexCheck checkIndex(Table& table, const std::string& indexPath,
                             const std::function<std::string()>& key) {
  const test::NtxPages pages(test::readFile(indexPath));
  const std::set<test::NtxPages::Entry> entries(pages.entries.begin(), pages.entries.end());
  IndexCheck check{.entries = pages.entries.size(), .faultyPages = pages.faults.size()};
  const RecordNumber count = table.recordCount();
  for (RecordNumber number = 1; number <= count; ++number) {
    table.goTo(number);
    if (!entries.contains({key(), number})) ++check.missing;
  }
  check.surplus = check.entries - (count - check.missing);
  const std::uint64_t fileSize = test::readFile(table.path()).size();
  const size_t recordLength = 1 + [&] {
    size_t length = 0;
    for (const Field& field : table.fields()) length += field.width;
    return length;
  }();
  const size_t headerLength = 32 * (table.fields().size() + 1) + 1;
  for (const auto& [key, record] : pages.entries) {
    if (record == count + 1) ++check.afterTheLast;
    if (record > count + 1) ++check.pastTheEnd;
    if (record > count && headerLength + std::uint64_t{record} * recordLength > fileSize) {
      ++check.pastTheFile;
    }
  }
  return check;
}

inline bool operator==(const IndexCheck& a, const IndexCheck& b) {
  return std::tie(a.entries, a.missing, a.surplus, a.afterTheLast, a.pastTheEnd, a.pastTheFile,
                  a.faultyPages) == std::tie(b.entries, b.missing, b.surplus, b.afterTheLast,
                                             b.pastTheEnd, b.pastTheFile, b.faultyPages);
}

inline std::ostream& operator<<(std::ostream& out, const IndexCheck& check) {
  return out << check.entries << " entries, " << check.missing << " missing, " << check.surplus
             << " surplus (" << check.afterTheLast << " of the record after the last), "
             << check.pastTheEnd << " past the end, " << check.pastTheFile << " past the file, "
             << check.faultyPages << " faulty pages";
}

}  // namespace kreto::tables
