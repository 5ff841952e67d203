#pragma once

#include <windows.h>

#include "common/value.h"
#include "runtime/system/clock.h"

namespace kreto {

Moment momentOf(const SYSTEMTIME& time);

/// A file time, which is universal, as the clocks here showed it on that day.
Moment localMomentOf(const FILETIME& time);
/// The other way round; nothing for the empty date.
Opt<FILETIME> fileTimeOf(const Moment& local);

}  // namespace kreto
