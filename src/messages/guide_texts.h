#pragma once

namespace kreto::messages {

/// Shows in the built-in viewer the guides that the host keeps in the variables `TXT_CONSOLAS` (in
/// a fixed font) and `TXT_VERDANA` (in the user's), where these hold a text. Each ";" in them
/// becomes a line end for good. `TxtFile` receives the name of the temporary file, which stays.
void showGuideTexts();

}  // namespace kreto::messages
