#pragma once

#include <string>
#include <string_view>

namespace kreto {

/// The full path of the running program's file.
std::string programPath();
/// The same without its folder.
std::string programFileName();

enum class ApplicationType { FullScreenText = 1, TextWithWindows = 2, Gui = 3 };
/// A console program is `FullScreenText`. A windowed one is `Gui`, or `TextWithWindows` while it
/// has a console open.
ApplicationType applicationType();

/// Empty when the variable is not set.
std::string environmentVariable(std::string_view name);
/// Programs started afterwards inherit it.
void setEnvironmentVariable(std::string_view name, std::string_view value);

/// `text` as one quoted argument of a command line.
std::string quoteArgument(std::string_view text);

/// The full path of Windows' command interpreter.
std::string commandInterpreter();

struct ProgramStart {
  /// A name without a folder is searched for as Windows does.
  std::string program;
  /// The command line after the program, passed on unchanged.
  std::string parameters;
  /// The caller's windows keep painting during the wait.
  bool wait = false;
  /// The new program's current folder; the caller's when empty.
  std::string folder;
  /// A console program gets a console of its own; this keeps that console out of sight.
  bool hideConsole = false;
};

/// Gives the exit code of a program that was waited for, else 0. A refused start is a run-time
/// error.
int startProgram(const ProgramStart& start);

/// Has the user's browser show a page.
void openWebAddress(std::string_view address);

}  // namespace kreto
