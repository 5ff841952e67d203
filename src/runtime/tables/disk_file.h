#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/tables/format/file.h"

namespace kreto::tables {

struct Access {
  /// Nobody else may have the file open.
  bool exclusive = false;
  bool readOnly = false;
};

/// The mark of what this layer writes beside a file, which tells it from anybody else's.
inline constexpr char kNeighbourMark[] = "part";

/// A refusal is a run-time error; the busy-file error when the share modes of others are the cause.
std::unique_ptr<File> openFile(const std::string& path, Access access);

/// A file that `rewriteFiles` writes: `fill` writes it anew, beside the one at `path`.
struct NewFile {
  std::string path;
  std::function<void(File&)> fill;
};

/// Has each `fill` write its file beside the one at its path; only when all of them are written do
/// they take the places of the old ones, all together, the first last. After an error every old
/// file is as it was. What an earlier call that was killed left beside a file is removed first.
void rewriteFiles(const std::vector<NewFile>& files);
inline void rewriteFile(const std::string& path, const std::function<void(File&)>& fill) {
  rewriteFiles({{path, fill}});
}

}  // namespace kreto::tables
