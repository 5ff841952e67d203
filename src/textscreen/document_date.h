#pragma once

// Both date functions leave the date format "dd.mm.yyyy".

#include "common/value.h"

namespace kreto::textscreen {

/// Reads a date at `row` and `column` (the cursor's), starting from `date` (the empty one),
/// together with any fields that wait for a read. An empty date is not accepted. Esc gives the date
/// as it was last stored: `date`, unless the user left the field for another one first.
Date DAT_DOK(Opt<int> row = {}, Opt<int> column = {}, Opt<Date> date = {});

/// Whether `date` (today) lies in the working year `Godina_Rada`; if not, a box says so. A working
/// year that is no number becomes 2000, and a `date` of another type lies in no year.
bool DAT_STOP(const Value& date = NIL);

/// Does nothing.
void DDDD();

}  // namespace kreto::textscreen
