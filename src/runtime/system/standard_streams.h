#pragma once

// Lines for whoever started the program. A console shows the letters as they are; a file or a pipe
// gets UTF-8 with a line feed alone.

#include <string_view>

namespace kreto {

void printLine(std::string_view text);
void printErrorLine(std::string_view text);

}  // namespace kreto
