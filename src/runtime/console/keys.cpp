#include "runtime/console/keys.h"

#include "runtime/console/screen.h"
#include "runtime/system/keyboard.h"

namespace kreto::console {

Key readKey() {
  // Without the console there would be nowhere to type.
  screen();
  const Key key = waitForKey();
  return key == kRightArrowCode ? Key::Right : key;
}

void replaceTypeAhead(Key key) {
  clearTypeAhead();
  stuffKey(key);
}

}  // namespace kreto::console
