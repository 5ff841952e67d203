#pragma once

// Asking the user what to do with a report, and doing it. The default `file` is STAMPA.TXT in the
// program folder. To print is to send the file as it is to LPT1, which the setting `CFG_LPTPRINT`
// allows with "LPTDA".

#include <string>

#include "common/value.h"

namespace kreto::documents {

/// Asks through `STAMPA_1`, by default under the title "UPUTSTVO", and then shows the file through
/// `LISTAJ` or prints it. Where printing is forbidden, it is shown after a refusal.
void UPUTSTVO(Opt<std::string> title = {}, Opt<std::string> file = {});

/// Asks whether to view, print or leave, and is false for leaving. The public variable `STAMPA`
/// receives "DA" for print and "NE" otherwise. A `mode` of 0 answers "view" without asking. The
/// defaults are the title "Pregled i štampa" and the text "Pregled i štampa dokumenta".
bool STAMPA_1(Opt<std::string> title = {}, Opt<std::string> text = {}, Opt<Number> mode = {});

/// Asks whether to print, by default under the title "Štampa dokumenta", and is true when the file
/// was sent to the port. Where printing is forbidden, it is shown after a refusal.
bool D_STAMPA(Opt<std::string> file = {}, Opt<std::string> title = {}, Opt<std::string> text = {});

/// Asks in a system box, owned by the window in the variable `obj`, and on Yes prints the file.
void STAMPAJGA(Opt<std::string> file = {});

/// Asks whether to read the document that `text` names (default "Naziv Tekst Dokumenta"), and shows
/// it in `VIDIGA` if `viewer` is omitted or begins with "INTERNI", else in Notepad, and waits.
void UPUTSTVO1(Opt<std::string> text = {}, Opt<std::string> file = {},
               Opt<std::string> viewer = {});

}  // namespace kreto::documents
