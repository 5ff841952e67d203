#pragma once

// Where the running program lies and what it is. Nothing here makes a folder or a file.

#include <string>
#include <string_view>

#include "common/value.h"

namespace kreto::environment {

/// The folder of the running program, without a closing backslash: "D:" in the root of a drive.
std::string GDE_EXE();
/// Another name of `GDE_EXE`.
std::string GDEEXE();

/// The current folder. It ends with a backslash only in the root of a drive.
std::string GDE_SAM();
/// Another name of `GDE_SAM`.
std::string GDESAM();

/// The program folder's sub-folder TXT, for documents and manuals.
std::string GDETXT();
/// The program folder's sub-folder HLP, for help files.
std::string GDEHLP();
/// The program folder's sub-folder DBF, for tables of the whole package.
std::string GDEDBF();

/// The path of the program's manual in `GDETXT`: the program's name up to its first full stop, with
/// `extension` (default "TXT").
std::string EXE_UPUTSTVO(Opt<std::string> extension = {});

/// The day on which the program's file was last changed, as "2022-03-15".
std::string GDE_VER();
/// `GDE_VER` with the hour and minute, as "2022-03-15|09-41".
std::string GDEVER();

/// The kind of the running program in words: text-mode, text-mode with windows, or windowed.
std::string GDE_TIP();

/// The path of a file or sub-folder of the program folder.
std::string inProgramFolder(std::string_view name);

}  // namespace kreto::environment
