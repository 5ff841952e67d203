#pragma once

namespace kreto::settings {

/// Lets the user choose the text viewer, `CFG_EDITOR`, and saves the configuration on every way
/// out. Gives 0.
int CFG_EDITOR_CHECKBOX();

/// Lets the user choose the printer kind, `CFG_STAMPAC`, and saves the configuration on every way
/// out. Gives 0.
int CFG_PRINTER_CHECKBOX();

}  // namespace kreto::settings
