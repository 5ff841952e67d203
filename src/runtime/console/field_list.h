#pragma once

// The input fields that wait for the next read, and the read loop.

#include "runtime/console/input_field.h"

namespace kreto::console {

/// Draws a field and adds it to those that wait.
void addField(FieldOptions options);

/// Lets the user fill in the waiting fields, which then wait no more. The read ends when the last
/// one is accepted or any is finished; false when it was abandoned with Esc. A validation may run a
/// read of its own.
bool readFields();

/// Reads one field and leaves the waiting ones alone.
bool readField(FieldOptions options);

/// Ends the running read, if there is one, as soon as its current field is left.
void endRead();

}  // namespace kreto::console
