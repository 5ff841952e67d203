#pragma once

// The built-in viewer's word wrap, kept in the file "wordwrap" of the current folder.

namespace kreto::documents {

/// Switches word wrap over and tells the user the new state, or that it could not be saved.
void WORD_WRAP();

bool wrapsWords();

}  // namespace kreto::documents
