#pragma once

namespace kreto::console {

/// Whether the text screen shows colours. Asking opens no console.
bool isColorScreen();

}  // namespace kreto::console
