#include "common/switches.h"

namespace kreto {

Switches& switches() {
  static Switches state;
  return state;
}

}  // namespace kreto
