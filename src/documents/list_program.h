#pragma once

// The outside viewer LIST.EXE.

namespace kreto::documents {

/// Asks, and on Yes deletes the viewer's own settings, LIST.INI in the program folder.
void LIST_INI();

}  // namespace kreto::documents
