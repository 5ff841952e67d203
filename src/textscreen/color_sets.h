#pragma once

#include "common/value.h"

namespace kreto::textscreen {

/// Gives the ten public colour sets (`boja_0`, `b_gtrake` and the rest) the package's colours, over
/// any that the host gave them. `mode` 0 releases the variables first; the default is 1.
void BOJE(Opt<Number> mode = {});

}  // namespace kreto::textscreen
