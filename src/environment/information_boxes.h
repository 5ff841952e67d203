#pragma once

#include <string>

#include "common/value.h"

namespace kreto::environment {

/// Shows the running program's file, title, version, path and kind.
void X_INFO();

/// Nine lines on the maker and the running program. They are shown too when `mode` is 0, the
/// default.
std::string XBOX_AUTOR(Opt<Number> mode = {});

/// Whether `file` (default: the program folder's KRETO.DLL) is dated 25.04.2010 or later. An older
/// or missing file is reported; a good one only when `showGood` is 1.
bool KRETODLL_VERZIJA(Opt<std::string> file = {}, Opt<Number> showGood = {});

/// Shows four values of `JBR`.
void JBR_TEST();

}  // namespace kreto::environment
