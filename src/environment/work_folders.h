#pragma once

// The work folders inside the program folder: one for each user, named by `USER_NAME` and holding a
// folder TMP; one for each computer; and a TMP that everybody shares.

#include <string>

#include "common/value.h"

namespace kreto::environment {

/// The user's folder, made with its TMP when missing. A failure is not reported.
std::string GDE_EXE_USER();

/// The path of `file` (default "USER.DBF") in the user's folder, which is made with its TMP when
/// missing. A folder that cannot be made is reported and ends the program.
std::string GDE_EXE_USERFILE(Opt<std::string> file = {});
/// As `GDE_EXE_USERFILE`, but in the user's TMP; the default is "TMP.TMP".
std::string GDE_EXE_USERTMP(Opt<std::string> file = {});
/// Another name of `GDE_EXE_USERTMP`.
std::string GDE_EXE_TMP1(Opt<std::string> file = {});

/// The path of `file` (default "TEST.DBF") in the shared TMP, which is made when missing. A folder
/// that cannot be made is reported and ends the program through `QUIT_QUIT`.
std::string GDE_EXE_TMP(Opt<std::string> file = {});

/// The user's folder. When missing it is made, with a description in userfolder.cfg.
std::string USER_FOLDER();
/// The computer's folder. When missing it is made, with a description in compfolder.cfg.
std::string COMP_FOLDER();

/// The path of OBJEKAT.CFG, which names the user's active business object. Nothing is made.
std::string OBJEKATCFG();
/// The path of the user's OBJEKATT.CFG. Nothing is made.
std::string OBJEKATTCFG();

/// The user's folder, whether or not it exists.
std::string userFolder();

}  // namespace kreto::environment
