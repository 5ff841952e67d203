#pragma once

#include "common/value.h"

namespace kreto::settings {

/// Erases the package settings file and makes it anew with the factory values. Mode 1 asks first
/// and reports afterwards; any other is silent. False when the user said no or the file was not
/// written.
bool INI_LEDRANOV_KREIRAJ(Opt<Number> mode = {});

/// The reset without its boxes and without the erasing: a file that another workstation has just
/// made keeps its other keys.
bool writeFactorySettings();

}  // namespace kreto::settings
