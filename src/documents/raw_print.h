#pragma once

// Sending a report as it is to the dot-matrix printer on LPT1.

#include <string>

namespace kreto::documents {

enum class RawPrint { Sent, Failed, Forbidden };

/// The setting `CFG_LPTPRINT` has to allow it. The user is told of every outcome but `Forbidden`.
RawPrint printRaw(const std::string& file);

}  // namespace kreto::documents
