#pragma once

// Notices and questions in the Windows message box. They need nothing else of the library, so they
// serve before anything has started up. An empty text is shown as it is; only an omitted one takes
// its default.

#include <string>

#include "common/value.h"

namespace kreto::messages {

/// Five lines without an icon. An omitted line shows its name, "prvi red" to "peti red"; the
/// default title is "PROČITAJ:".
void C_NATPIS(Opt<std::string> first = {}, Opt<std::string> second = {},
              Opt<std::string> third = {}, Opt<std::string> fourth = {},
              Opt<std::string> fifth = {}, Opt<std::string> title = {});

/// A notice in front of all windows; by default "Operacija uspešno završena", titled "PORUKA".
void C_PORUKA(Opt<std::string> text = {}, Opt<std::string> title = {});

/// An error in front of all windows; by default "Operacija nije uspela", titled "GREŠKA".
void C_GRESKA(Opt<std::string> text = {}, Opt<std::string> title = {});

/// A warning; by default "Operacija se nastavlja", titled "UPOZORENJE".
void C_UPOZORENJE(Opt<std::string> text = {}, Opt<std::string> title = {});

/// A text without an icon; by default a call to read before starting, titled "PROČITAJ".
void C_PROCITAJ(Opt<std::string> text = {}, Opt<std::string> title = {});

/// Asks Yes or No, by default under the title "IZBOR", and is true for Yes. No is preselected
/// unless `defaultButton` is 1. A visible variable `nOdgovor` receives 6 for Yes and 7 for No.
bool C_IZBOR(Opt<std::string> text = {}, Opt<std::string> title = {},
             Opt<Number> defaultButton = {});

/// Asks Yes or No in two lines, by default under the title "START OPERACIJE", and is true for Yes.
/// `iconCode` begins with "?" (question, the default), "U" (warning), "I" (information) or "X"
/// (stop); any other shows no icon. No is preselected unless `defaultButton` is 1.
bool F_ND(Opt<std::string> firstLine = {}, Opt<std::string> secondLine = {},
          Opt<std::string> iconCode = {}, Opt<std::string> title = {},
          Opt<Number> defaultButton = {});

}  // namespace kreto::messages
