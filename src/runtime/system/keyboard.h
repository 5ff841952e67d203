#pragma once

// The one keyboard type-ahead: keys that the program stuffed, then keys typed on its console or
// into the windows of the calling thread that nobody has taken yet. Nothing here opens a console.

#include "common/key.h"
#include "common/value.h"
#include "runtime/system/clock.h"

namespace kreto {

/// Adds a key as if it had been typed.
void stuffKey(Key key);

/// Takes the next key, waiting at most `limit` (for ever without one); `Key::None` when none came.
/// The caller's windows keep painting during the wait.
Key waitForKey(Opt<Hundredths> limit = {});

void clearTypeAhead();

/// For a layer that queues keys of its own: from now on `clearTypeAhead` calls `dropKeys` as well,
/// on the thread that clears.
void onClearTypeAhead(void (*dropKeys)());

}  // namespace kreto
