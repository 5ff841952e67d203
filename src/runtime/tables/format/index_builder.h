#pragma once

#include "runtime/tables/format/index_header.h"

namespace kreto::tables {

/// Writes a whole index into an empty file: it gathers the keys, sorts them in memory and writes
/// every page once. `keyOf` is asked once for each record, in order, and gives the encoded key.
void buildIndex(File& file, const KeyFormat& format, RecordNumber count,
                const std::function<std::string(RecordNumber)>& keyOf);

}  // namespace kreto::tables
