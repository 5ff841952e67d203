#pragma once

// Choosing a font. That of the built-in viewer is kept in the file "font" of the current folder.

#include <string>

#include "common/value.h"

namespace kreto::documents {

/// The compound name of the viewer's font; "8.Arial" when none is saved.
std::string FONT_ZA_UPOTREBU();

/// As `C_POPFONT`, with the default title "Izaberi font::", and saves a choice as the viewer's
/// font. The second argument is ignored.
void FONT_DIALOG(Opt<std::string> proposed = {}, const Value& ignored = NIL,
                 Opt<std::string> title = {});

/// Shows the font dialog, set to the size and family of `proposed` (default "8.Arial") and by
/// default titled "Choose a Font". Gives the compound name of the choice, or "" when there is none;
/// `chosen`, passed by reference, receives the font object or NIL. Waiting events are dropped.
std::string C_POPFONT(Opt<std::string> proposed, Value& chosen, Opt<std::string> title = {});

}  // namespace kreto::documents
