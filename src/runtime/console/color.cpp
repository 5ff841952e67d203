#include "runtime/console/color.h"

namespace kreto::console {

// Windows has no monochrome console.
bool isColorScreen() { return true; }

}  // namespace kreto::console
