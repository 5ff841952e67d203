#pragma once

// What a box covers waits in public variables until the box closes: `fprozorf` and `fbojaf` for the
// working box, `prozorcdok` for the document box.

#include <string>

#include "common/value.h"

namespace kreto::textscreen {

/// Opens the working box with `text` ("OBRADA PODATAKA"), leaves its colour current and throws away
/// the keys typed so far.
void C_P(Opt<std::string> text = {});

/// Opens the working box with `text` ("OPERACIJA U TOKU") under the title " SACEKAJ ", and leaves
/// the colour and the keyboard alone.
void C_CEKAJ(Opt<std::string> text = {});

/// Shows the done box with `text` ("GOTOVO") and waits for a key. Then the screen and the colour
/// are as they were before the working box, or before this call if none is open.
void C_K(Opt<std::string> text = {});

/// Opens the document box with `text` ("OK"), or changes its text. With `mode` 1 it then waits for
/// a key, closes the box and leaves Esc as the next key.
void C_DOK(Opt<std::string> text = {}, Opt<Number> mode = {});

}  // namespace kreto::textscreen
