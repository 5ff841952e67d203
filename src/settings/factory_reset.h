#pragma once

#include "common/value.h"

namespace kreto::settings {

/// Makes the package settings file anew with the factory values only, and the mirror LEDRANOV.CFG
/// and DBF\DRAJV.TVQ with them. The number 1 as `mode` asks first and reports afterwards, naming
/// the files that could not be written; any other value, and none, is silent. False when the user
/// said no or one of the three was not written. The old settings stay whole until the new ones are
/// written.
bool INI_LEDRANOV_KREIRAJ(const Value& mode = NIL);

/// The reset without its boxes and without the erasing: a file that another workstation has just
/// made keeps its other keys. False when one of the three files was not written.
bool writeFactorySettings();

}  // namespace kreto::settings
