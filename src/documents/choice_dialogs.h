#pragma once

// Small dialogs of picture buttons that ask what to do with a document; the caller then does it.
// Their default title is "Pregled i štampa dokumenta".

#include <string>

#include "common/value.h"

namespace kreto::documents {

/// Gives 1 for view, 2 for print, and 0 for exit or a closed dialog.
int PREGLED_STAMPA_IZLAZ(Opt<std::string> title = {});

/// Gives 1 for view, 2 for print, 3 for a further action, 4 for mail, and 0 for exit or a closed
/// dialog. `kind` is the picture of the further action: 1 a printer (the default), 2 a chart, 3 an
/// export, 4 a text, 5 a table, 6 PDF; any other value leaves the button empty.
int PREGLED_STAMPA_STAMPA_IZLAZ(Opt<std::string> title = {}, const Value& kind = NIL);

}  // namespace kreto::documents
