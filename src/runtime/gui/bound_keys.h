#pragma once

// Code blocks that the application binds to keys for all of its entry forms. A form runs the block
// in place of its own action for a key that the focused control leaves to it.

#include "common/key.h"
#include "common/value.h"

namespace kreto::gui {

Opt<Block> boundBlock(Key key);

/// Without a block the key is unbound. Gives the block that it had.
Opt<Block> bindKey(Key key, Opt<Block> code);

}  // namespace kreto::gui
