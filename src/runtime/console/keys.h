#pragma once

#include "common/key.h"

namespace kreto::console {

/// On the text screen Ctrl+D, code 4, and the right arrow are one key.
inline constexpr Key kRightArrowCode = controlKey('D');

/// Waits for a key on the text screen; `kRightArrowCode` comes as `Key::Right`.
Key readKey();

/// Throws away what was typed ahead and leaves `key` as the next one.
void replaceTypeAhead(Key key);

}  // namespace kreto::console
