#pragma once

#include "common/value.h"

namespace kreto::settings {

/// Erases the package settings file and makes it anew with the factory values. The number 1 as
/// `mode` asks first and reports afterwards; any other value, and none, is silent. False when the
/// user said no or the file was not written.
bool INI_LEDRANOV_KREIRAJ(const Value& mode = NIL);

/// The reset without its boxes and without the erasing: a file that another workstation has just
/// made keeps its other keys.
bool writeFactorySettings();

}  // namespace kreto::settings
