#pragma once

// The numbered work areas, each of which can hold one open table. They belong to the process, and
// only one thread at a time may use them.

#include <string>
#include <string_view>
#include <vector>

#include "common/scope_exit.h"
#include "runtime/tables/selection.h"
#include "runtime/tables/table.h"

namespace kreto::tables {

/// Makes a table without records, and its memo file if it needs one, without opening it. An earlier
/// file of that name, which nobody may have open, is replaced. When either file cannot be written,
/// the old ones are as they were; a memo file that cannot take its place takes the new table with
/// it, so that the table is not found without its memo. Killed in the middle, it leaves the new
/// files or the old ones, which may lie set aside until the next open or `create` puts them back.
void create(std::string_view file, const std::vector<Field>& fields);
/// Writes a table without memo fields into an empty file that is there already, such as the new
/// file of a `Replacement`, which shares it with its writers.
void createInto(const std::string& emptyFile, const std::vector<Field>& fields);

struct UseOptions {
  /// When empty, the name of the file; with the number of the work area if that name is taken.
  std::string alias;
  bool exclusive = false;
  bool readOnly = false;
};

/// Opens a table in the current work area, after closing the one that was there. A table that is
/// missing, damaged or held by another user is a run-time error with a `SubCode`.
Table& use(std::string_view file, const UseOptions& options = {});
/// The network-error test: as `use`, but null when another user holds the table.
[[nodiscard]] Table* tryUse(std::string_view file, const UseOptions& options = {});

/// Null when the work area is free, or no table has that alias.
Table* tableIn(int area);
Table* tableNamed(std::string_view alias);
inline Table* currentOrNull() { return tableIn(selectedArea()); }
/// The table of the current work area. It is a run-time error if there is none.
Table& current();

/// In ascending order.
std::vector<int> usedAreas();
/// The lowest one without a table.
int freeArea();

/// Flushes and closes the table of the current work area, if there is one. The work area is free
/// afterwards even if writing fails.
void close();
void closeAll();
/// The end of the program does this too.
void flushAll();

/// Selects a free work area while it lives; then closes the table there and selects the caller's
/// work area again.
class BorrowedArea {
 public:
  BorrowedArea();

 private:
  Selection selection_;
  ScopeExit<std::function<void()>> closeTable_;
};

}  // namespace kreto::tables
