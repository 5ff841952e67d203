#pragma once

// A program's language package is the settings file beside it, with "_LANG.INI" in place of ".EXE".
// Where it exists, its section MESSAGE gives the title and the text of the two boxes below,
// whatever the caller passes.

#include <string>

#include "common/value.h"

namespace kreto::messages {

/// When the language package is missing, has the host's function `INIAPP_MAKE` write it, to the
/// path in the variable `iniapp`, and tells the user.
void INIAPP_CREATE();

/// The English half of "English | Serbian" when the package settings say so, else the Serbian half.
std::string LANGUAGE_DIFERENT(Opt<std::string> text);

/// Tells that `program` ("TEST.EXE") is not in `folder` (the program folder). The box kind
/// "CONFIRMBOX" asks for a system box.
void NO_PROGRAM(Opt<std::string> program, Opt<std::string> folder, Opt<std::string> title,
                Opt<std::string> text, const Value& boxKind);

/// Tells that a table is locked by another user; "|" separates the lines of `text`. The box kind
/// "CONFIRMBOX" asks for a system box.
void LOCKED_DBF(Opt<std::string> title = {}, Opt<std::string> text = {}, const Value& boxKind = {});

}  // namespace kreto::messages
