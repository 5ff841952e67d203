#pragma once

// A small window whose blocks keep moving, on a thread of their own, while the caller works. The
// public `wait_dialog_box` holds it and `wait_focus` the part that had the focus. A host may change
// the public `wait_brzina` meanwhile, or stop the blocks by setting element 2 of the window's cargo
// to false.

#include <string>

#include "common/value.h"

namespace kreto::messages {

/// Opens the wait display, unless one is open, under `title` ("Operacija u toku...") and with a
/// step every `speed` (5) hundredths of a second. `text` is not shown.
void EC_P(Opt<std::string> title = {}, const Value& text = NIL, Opt<Number> speed = {});

/// `EC_P` with a title alone.
void EC_CEKAJ(Opt<std::string> title = {});

/// Closes the wait display, if one is open, drops the clicks and keys made meanwhile and gives the
/// focus back.
void EC_K();

}  // namespace kreto::messages
