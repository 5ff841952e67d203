#pragma once

// The library's own viewer and editor of text files.

#include <string>

#include "common/value.h"

namespace kreto::documents {

/// Shows `file` (default: STAMPA.TXT in the program folder) until the user closes the window, which
/// by default is titled "INTERNI EDITOR" and is as wide as the desktop and 40 less high. Without
/// `fontName` the user's saved font is used and can be changed. Only an `editable` of true lets the
/// user change the text, which is then saved on closing. F10 prints, F11 shows the file through
/// `LISTAJ`. The public variable `cKojaSlova` receives the font's name.
void VIDIGA(Opt<std::string> file = {}, Opt<std::string> title = {}, Opt<std::string> fontName = {},
            Opt<double> width = {}, Opt<double> height = {}, const Value& editable = NIL);

}  // namespace kreto::documents
