#pragma once

#include "common/value.h"

namespace kreto::documents {

/// Drops waiting events: those with the event `code` and for the window `part`, where these are
/// given, and all otherwise; but never one whose code is in the array `keptCodes`. The rest keep
/// their order. The array `keys` receives the key of every keyboard event, dropped or not.
void C_CLEAREVENTS(const Value& code = NIL, const Value& part = NIL, const Value& keys = NIL,
                   const Value& keptCodes = NIL);

}  // namespace kreto::documents
