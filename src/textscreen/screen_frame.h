#pragma once

#include <string>

#include "common/value.h"

namespace kreto::textscreen {

/// Draws the main screen: `title` ("OK") with `VER` and the date on top, and the firm `P_NAZIV`
/// with the year `Godina_Rada` at the bottom. A `colorMode` of the number 0 gives the body the
/// colour `b_gtrake`, any other value black on white. Leaves the colour `bojane` current.
void PAPIR(Opt<std::string> title = {}, const Value& colorMode = NIL);

/// Centres the two texts ("OK") on the blanked top and bottom rows, and leaves the default colours
/// current.
void POZADINA(Opt<std::string> topText = {}, Opt<std::string> bottomText = {});

/// Writes the host's `VER` and today's date on the top row, and switches four-digit years on.
void VERZIJAA();

/// Writes `text` between two blanks at the start of the bottom row, bright white on red.
void X_VERZIA(const std::string& text);

}  // namespace kreto::textscreen
