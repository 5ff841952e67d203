#pragma once

#include <string_view>

namespace kreto::gui {

// Pictures and pointers are loaded by number from a module, which is named by its file.

inline constexpr std::string_view kHostProgram = "";
inline constexpr std::string_view kLibraryFile = "KRETO.DLL";
inline constexpr std::string_view kUserLibraryFile = "USER32.DLL";

}  // namespace kreto::gui
