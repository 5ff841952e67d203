#pragma once

#include <string>

#include "common/value.h"

namespace kreto::textscreen {

/// Shows `count` of `total` as a bar and leaves the cursor off. Count 0 draws the frame with
/// `startText` ("Operacija u toku" when empty); the total shows `endText` ("pritisni Enter") and
/// waits for a key. A total of 0 shows only the notice "NEMA PODATAKA". Gives 0.
int GLISTA(Number count, Number total, const Value& startText = NIL, const Value& endText = NIL);

/// Draws the empty frame of the bar, with `text` ("OK") under it, in the current colour. Gives 0.
int GLISTAB(Opt<std::string> text = {});

/// Writes `text` ("OK") under the bar in the current colour and waits for a key. Gives 0.
int GLISTAE(Opt<std::string> text = {});

}  // namespace kreto::textscreen
