#pragma once

// The one keyboard type-ahead: keys that the program stuffed, then keys typed on its console or into
// the windows of the calling thread that nobody has taken yet.

#include "common/key.h"
#include "common/value.h"
#include "runtime/system/clock.h"

namespace kreto {

/// Adds a key as if it had been typed.
void stuffKey(Key key);

/// Takes the next key, waiting at most `limit` (for ever without one); `Key::None` when none came.
Key waitForKey(Opt<Hundredths> limit = {});

void clearTypeAhead();

}  // namespace kreto
