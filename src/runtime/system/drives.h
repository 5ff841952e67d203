#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kreto {

struct Drive {
  /// Such as "C:\".
  std::string root;
  /// Both 0 for a drive without a medium.
  std::uint64_t totalBytes = 0;
  std::uint64_t freeBytes = 0;
};

/// The computer's logical drives, in the order of their letters.
std::vector<Drive> logicalDrives();

}  // namespace kreto
