#include "programs/command_file.h"

#include <windows.h>

#include <random>

#include "common/error.h"
#include "common/text.h"
#include "programs/outside_names.h"
#include "runtime/system/files.h"
#include "runtime/system/handle.h"
#include "runtime/system/library.h"
#include "runtime/system/process.h"

namespace kreto::programs {
namespace {

constexpr std::string_view kInterpreterSigns = "&^%!(),;=";
/// With these a word is a switch, or names a list of files.
constexpr std::string_view kSwitchSigns = "-@";
/// The folder travels in the environment, where no character of its name means anything.
constexpr char kFolderVariable[] = "KRETO_COMMAND_FOLDER";

/// Nothing when that code page lacks one of the characters.
Opt<std::string> inInterpreterCodePage(std::string_view text) {
  const std::wstring wide = toWide(text);
  std::string converted(wide.size() * MB_LEN_MAX, '\0');
  converted.resize(WideCharToMultiByte(CP_OEMCP, 0, wide.data(), static_cast<int>(wide.size()),
                                       converted.data(), static_cast<int>(converted.size()),
                                       nullptr, nullptr));
  std::wstring readBack(converted.size(), L'\0');
  readBack.resize(MultiByteToWideChar(CP_OEMCP, 0, converted.data(),
                                      static_cast<int>(converted.size()), readBack.data(),
                                      static_cast<int>(readBack.size())));
  return readBack == wide ? converted : Opt<std::string>();
}

/// Nothing is ever written to the pipe, so reading it lasts until its owner has gone, and fails at
/// once if that has happened already. `pushd` takes a network path, which no other command does.
std::string waitAndRun(const std::string& pipe, const std::string& fileName) {
  return "set /p KRETO_END=<" + pipe + " & pushd \"%" + kFolderVariable + "%\" && (call .\\" +
         fileName + " & popd)";
}

}  // namespace

Opt<std::string> commandWord(std::string_view fileName) {
  if (!isBareFileName(fileName) || fileName.find_first_of(kInterpreterSigns) != fileName.npos ||
      fileName.find_first_of(kSwitchSigns) == 0) {
    return {};
  }
  return inInterpreterCodePage(contains(fileName, " ") ? quoteArgument(fileName)
                                                       : std::string(fileName));
}

bool writeCommandFile(std::string_view path, const std::vector<std::string>& commands) {
  return replaceFile(path, std::string("@ECHO OFF") + kCrLf + join(commands, kCrLf) + kCrLf);
}

bool runCommandFileAtEnd(std::string_view path) {
  const std::string pipeName = R"(\\.\pipe\KRETO_END_)" + std::to_string(std::random_device()());
  OwnedHandle pipe = own(CreateNamedPipeW(
      toWide(pipeName).c_str(), PIPE_ACCESS_OUTBOUND | FILE_FLAG_FIRST_PIPE_INSTANCE,
      PIPE_TYPE_BYTE | PIPE_REJECT_REMOTE_CLIENTS, /*nMaxInstances=*/1, 0, 0, 0, nullptr));
  const auto start = [&] {
    setEnvironmentVariable(kFolderVariable, folderOf(path) + "\\");
    startProgram({.program = commandInterpreter(),
                  .parameters = "/D /E:ON /V:OFF /C " + waitAndRun(pipeName, fileNameOf(path)),
                  .folder = systemFolder()});
  };
  if (!pipe || attempt(start)) return false;
  // Windows closes it, with the process.
  pipe.release();
  return true;
}

}  // namespace kreto::programs
