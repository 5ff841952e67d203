#pragma once

// Starting the package's other programs, which are named by their file in the program folder. A
// parameter text is passed on unchanged. `noWait` is true by default; when it is false the call
// returns after the started program has ended. A start that Windows refuses gives the advice to run
// the program as administrator.

#include <string>
#include <vector>

#include "common/value.h"
#include "runtime/gui/window.h"

namespace kreto::programs {

/// Starts `file` (default "TEST.EXE"). While it is waited for, the application window is disabled.
/// A missing program is reported, with `title`, only when the setting
/// PRIKAZ_NAZIVA_EXE_FAJLA_AKO_GA_NEMA of GLAVNI_MENI is 1.
void STARTUJ_EXE(Opt<std::string> file = {}, Opt<std::string> parameters = {},
                 Opt<std::string> title = {}, Opt<bool> noWait = {});
/// `STARTUJ_EXE` with parameters, without waiting.
void STARTUJ(Opt<std::string> file = {}, Opt<std::string> parameters = {});
/// `STARTUJ_EXE` without parameters, waiting.
void START1(Opt<std::string> file = {}, Opt<std::string> title = {});
/// `STARTUJ_EXE` without parameters or waiting.
void START2(Opt<std::string> file = {}, Opt<std::string> title = {});

/// As `STARTUJ_EXE`, for a program that works with one business object. The second word of
/// `parameters` is the object's type, and the program starts only if `REFERAT_OTVARA_OBJEKAT` gives
/// 0. Visible variables `XPRV`, `XTRE` and `XCET` receive the first, third and fourth word. A
/// missing program that is not reported sounds a tone.
void STARTUJ_REFERAT(Opt<std::string> file = {}, Opt<std::string> parameters = {},
                     Opt<std::string> title = {}, Opt<bool> noWait = {});

/// The first four words of a parameter text. Every single blank ends a word, and missing words are
/// empty.
std::vector<std::string> PAR_PARSIRAJ_XTIP(Opt<std::string> parameters = {});

/// Starts the add-on program `file` (default "XXX.EXE") with `parameters` (default "F"), with
/// `window` (default the application window) disabled meanwhile, and tells whether it started. A
/// missing one is reported under `title` (default "STOP").
bool START_EXE_PROGRAMA(Opt<std::string> file = {}, Opt<std::string> parameters = {},
                        Opt<std::string> title = {}, gui::Part window = {}, Opt<bool> noWait = {});

/// Calls `function` of the library `file` (default "XXX.DLL"), an export of the same signature as
/// ours, with `parameters` (default "F"). `window` and `title` are as in `START_EXE_PROGRAMA`.
/// The library stays loaded. False after a box when it or the function is missing.
bool START_DLL_PROGRAMA(Opt<std::string> file = {}, Opt<std::string> function = {},
                        Opt<std::string> parameters = {}, Opt<std::string> title = {},
                        gui::Part window = {});

/// Starts the program at `path`; without one, the command interpreter. This one waits unless
/// `noWait` is true.
void RUN__SHELL(Opt<std::string> parameters = {}, Opt<std::string> path = {},
                Opt<bool> noWait = {});

/// Names each starter in a box and tries it on VERAREDIVOD.EXE or VERAREDIVOD.DLL. The variable
/// `GlavniProzor` must hold the host's window, which is sent `SetAppWindow` if it has that method.
void TEST_STARTUJ_EXE();

}  // namespace kreto::programs
