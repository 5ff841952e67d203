#pragma once

#include <cstdint>
#include <string>

#include "common/value.h"

namespace kreto::textscreen {

/// Shows a text file ("FajlZaPregled") in a window on the left half of the screen, or in Notepad if
/// it has more than 45000 bytes, and leaves the key code 4 as the next key. A file that is missing
/// or cannot be read is reported in a box.
void VIDI(Opt<std::string> fileName = {});

/// Shows `text` read-only in a framed window with these edges until Esc, and gives it back. Leaves
/// the screen as it was, the cursor off and the key code 4 as the next key.
std::string VIDI_MEMO(std::string text, int top, int left, int bottom, int right);

/// The size in bytes of the last file that matches the name or mask; 0 when none does.
std::int64_t KBFAJLA(const std::string& fileName);

}  // namespace kreto::textscreen
