#pragma once

// Names of temporary files and numbers of documents, made from the time of day. They are unique
// within one program; two programs that ask at the same moment may get the same.

#include <string>

#include "common/value.h"

namespace kreto::environment {

/// A new name such as "ANA\__529678.TMP", relative to the current folder: the user's folder, which
/// is made there, `prefix` (default "__"), up to six digits and `extension` ("TMP" when blank).
std::string GDE_TMP(Opt<std::string> prefix = {}, Opt<std::string> extension = {});
/// As `GDE_TMP`; a visible variable `TmpFileName` receives the name too.
std::string GDETMP(Opt<std::string> prefix = {}, Opt<std::string> extension = {});

/// The fixed name `name` (default "DATA") with `extension` (default "TMP") in the folder of
/// `GDE_TMP`.
std::string TMP(Opt<std::string> name = {}, Opt<std::string> extension = {});

/// A unique name of digits, without folder or extension.
std::string GETUNAME();

/// A unique number as text: the date as YYMMDD and the hundredths of a second since midnight.
std::string JBR();

}  // namespace kreto::environment
