#pragma once

#include <string>

#include "common/value.h"

namespace kreto::textscreen {

/// Writes `text` ("OK") centred on `row` (12) in the current colour, neither cut nor padded.
void CENTAR(Opt<std::string> text = {}, Opt<int> row = {});

}  // namespace kreto::textscreen
