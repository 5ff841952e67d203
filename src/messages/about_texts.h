#pragma once

// What the about dialog tells of the program and its maker.

#include <string>

#include "common/arguments.h"

namespace kreto::messages {

/// `ZV_ABOUTBOX` from fourteen values: the title, the three lines, nine texts that are joined in
/// groups (with the third line once more before the eighth), and the logo keyword.
void ZV_ABOUTBOX_PROGRAM(Arguments values);

/// The same with the nine texts one below the other.
void ZV_ABOUTBOX_AUTOR(Arguments values);

/// The about dialog with the facts of the running program. The first argument plays no part.
void ZV_PROGRAM1(const Value& unused, Opt<std::string> logo);

/// The about dialog with the maker's data, followed by `program` (the program's file name).
void ZV_AUTOR1(Opt<std::string> program, Opt<std::string> logo);

/// Shows the terms of use in a system box.
void ZV_LICENCA1();

}  // namespace kreto::messages
