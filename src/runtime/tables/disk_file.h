#pragma once

#include <memory>

#include "runtime/tables/format/file.h"

namespace kreto::tables {

struct Access {
  /// Nobody else may have the file open.
  bool exclusive = false;
  bool readOnly = false;
};

/// A refusal is a run-time error; the busy-file error when the share modes of others are the cause.
std::unique_ptr<File> openFile(const std::string& path, Access access);

/// Has `fill` write a new file, which then takes the place of the one at `path`. After an error the
/// old file is as it was.
void rewriteFile(const std::string& path, const std::function<void(File&)>& fill);

}  // namespace kreto::tables
