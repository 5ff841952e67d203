#pragma once

#include <windows.h>

#include "runtime/system/clock.h"

namespace kreto {

Moment momentOf(const SYSTEMTIME& time);

/// A file time, which is universal, as the clocks here showed it on that day.
Moment localMomentOf(const FILETIME& time);

}  // namespace kreto
