#pragma once

// Opening, locking and appending in the current work area while other users may be in the way.
// Nothing is shown: the result tells whether it worked. With `retry` (default false) each failed
// attempt is followed by a tone and a second's wait, which a key cuts short, for `seconds` rounds
// (default 1), or for ever when `seconds` is 0.

#include <string>

#include "common/value.h"

namespace kreto::database {

/// Opens `file` (default "TEST.DBF"), by default shared. A table that is missing or damaged is a
/// run-time error.
bool NET_USE(Opt<std::string> file = {}, Opt<bool> exclusive = {}, Opt<Number> seconds = {},
             Opt<bool> retry = {});

/// Locks the whole table, with one attempt before the rounds. False when no table is open.
bool FIL_LOCK(Opt<Number> seconds = {}, Opt<bool> retry = {});
/// As `FIL_LOCK`, for the current record.
bool REC_LOCK(Opt<Number> seconds = {}, Opt<bool> retry = {});
/// As `FIL_LOCK`, but appends a blank record, which is then the current one and locked.
bool ADD_REC(Opt<Number> seconds = {}, Opt<bool> retry = {});

}  // namespace kreto::database
