#include "runtime/console/cell_grid.h"

#include <algorithm>

namespace kreto::console {

Region Region::intersection(const Region& other) const {
  const Region common{std::max(top, other.top), std::max(left, other.left),
                      std::min(bottom, other.bottom), std::min(right, other.right)};
  return common.isEmpty() ? Region{} : common;
}

Region Region::including(const Region& other) const {
  if (isEmpty()) return other;
  if (other.isEmpty()) return *this;
  return {std::min(top, other.top), std::min(left, other.left), std::max(bottom, other.bottom),
          std::max(right, other.right)};
}

}  // namespace kreto::console
