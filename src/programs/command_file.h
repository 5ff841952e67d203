#pragma once

// Command files that the interpreter runs when this program has ended, and its files are free.

#include <string>
#include <string_view>
#include <vector>

#include "common/value.h"

namespace kreto::programs {

/// A file's bare name as a word of a command file: quoted if it has blanks, and in the
/// interpreter's code page. Nothing when the interpreter, or a program that is given the word,
/// would take it for anything else.
Opt<std::string> commandWord(std::string_view fileName);

/// Writes the commands, with the echo switched off.
[[nodiscard]] bool writeCommandFile(std::string_view path,
                                    const std::vector<std::string>& commands);

/// Starts an interpreter that waits for the end of this program and then runs the file in the
/// file's own folder, which may be a network path.
[[nodiscard]] bool runCommandFileAtEnd(std::string_view path);

}  // namespace kreto::programs
