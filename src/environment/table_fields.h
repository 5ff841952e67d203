#pragma once

#include <string_view>

namespace kreto::environment {

/// Whether the table of the current work area has a field of this name. Blanks around it do not
/// count, but letter case does: field names are in capitals.
bool POSTOJI_POLJE(std::string_view name);

}  // namespace kreto::environment
