#pragma once

// Saving and restoring where the open tables stand. A saved state holds while the same tables stay
// open in the same work areas.

#include <vector>

#include "common/value.h"

namespace kreto::database {

/// The current work area as three pairs, each of a value and the block that puts it back: the
/// area's number, its controlling order and its record number.
Array SAVEWORKAREA();

/// Two elements: the `SAVEWORKAREA` of every used work area, and the number of the selected one.
Array SAVEWORKSPACE();

/// Puts back a state of `SAVEWORKSPACE`, passing over tables that have been closed since.
void RESTWORKSPACE(Array state);

/// The numbers of the work areas that hold a table, in ascending order.
std::vector<int> USEDAREAS();

}  // namespace kreto::database
