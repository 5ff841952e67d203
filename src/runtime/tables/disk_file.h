#pragma once

#include <memory>

#include "runtime/tables/format/file.h"

namespace kreto::tables {

struct Access {
  /// Nobody else may have the file open.
  bool exclusive = false;
  bool readOnly = false;
};

/// Null when the share modes of others stand in the way; any other refusal is a run-time error.
std::unique_ptr<File> tryOpenFile(const std::string& path, Access access);
/// The same, with the busy-file error in place of null.
std::unique_ptr<File> openFile(const std::string& path, Access access);

/// Has `fill` write a new file, which then takes the place of the one at `path`. After an error the
/// old file is as it was.
void rewriteFile(const std::string& path, const std::function<void(File&)>& fill);

}  // namespace kreto::tables
