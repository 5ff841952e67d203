#pragma once

// Showing a document in the viewer that the workstation has chosen.

#include <string>

#include "common/value.h"

namespace kreto::documents {

/// Shows `file` (default: the user's T.TXT) in the viewer that the setting `CFG_EDITOR` names:
/// "LIST", "WORDPAD", "NOTEPAD" (also when empty) or "INTERNI"; any other shows nothing. `VIDIGA`
/// stands in for an outside viewer that cannot be used. The second argument is ignored. An outside
/// viewer is waited for only when `noWait` is false.
void LISTAJ(Opt<std::string> file = {}, const Value& ignored = NIL, Opt<bool> noWait = {});

/// As `LISTAJ`, but the default is T.TXT in the program folder.
void XLISTAJ(Opt<std::string> file = {});

/// Opens the file in an outside program; if that does not start, in `VIDIGA` after an error box.
void showInProgram(const std::string& program, const std::string& file, bool wait);

}  // namespace kreto::documents
