#include "support/host.h"

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "support/encoding.h"
#include "support/files.h"
#include "support/wait.h"

namespace kreto::test {
namespace {

// A role travels in the environment or, for `installHost`, behind the end of the program file.
constexpr char kRoleVariable[] = "KRETO_HOST_ROLE";
constexpr std::string_view kRoleMark = "\nHOST ROLE ";
constexpr int kTrailerSize = 128;

std::map<std::string, void (*)()>& roles() {
  static std::map<std::string, void (*)()> roles;
  return roles;
}

std::vector<std::string> ownArguments;

std::string ownRole() {
  if (const std::string role = environmentVariable(kRoleVariable); !role.empty()) {
    _putenv_s(kRoleVariable, "");
    return role;
  }
  char trailer[kTrailerSize + 1] = {};
  std::ifstream(testProgramPath(), std::ios::binary)
      .seekg(-kTrailerSize, std::ios::end)
      .read(trailer, kTrailerSize);
  return std::string_view(trailer).starts_with(kRoleMark) ? trailer + kRoleMark.size() : "";
}

std::string quoted(const std::string& argument) {
  if (!argument.empty() && argument.find_first_of(" \t\"") == argument.npos) return argument;
  std::string result = "\"";
  std::size_t backslashes = 0;
  for (const char character : argument) {
    if (character == '"') result.append(backslashes + 1, '\\');
    backslashes = character == '\\' ? backslashes + 1 : 0;
    result += character;
  }
  return result.append(backslashes, '\\') + '"';
}

std::wstring environmentBlock(const std::map<std::string, std::string>& changes) {
  std::wstring block;
  wchar_t* const inherited = GetEnvironmentStringsW();
  for (const wchar_t* entry = inherited; *entry; entry += lstrlenW(entry) + 1) {
    const std::wstring_view line = entry;
    if (!changes.contains(fromUtf16(line.substr(0, line.find('=', 1))))) (block += line) += L'\0';
  }
  FreeEnvironmentStringsW(inherited);
  for (const auto& [name, value] : changes) {
    if (!value.empty()) block += toUtf16(name + "=" + value) + L'\0';
  }
  return block;
}

// Output goes to files: a host never blocks on a full pipe, and its children keep none open.
std::string newOutputPath() {
  static std::atomic<int> count;
  return "C:\\windows\\temp\\host" + std::to_string(GetCurrentProcessId()) + "." +
         std::to_string(++count);
}

HANDLE inheritable(HANDLE handle) {
  SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  return handle;
}

HANDLE createOutput(const std::string& path) {
  return inheritable(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, CREATE_ALWAYS, 0, nullptr));
}

std::string readOutput(const std::string& path) {
  std::string text = readFile(path);
  std::size_t kept = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\r' || text[at + 1] != '\n') text[kept++] = text[at];
  }
  return text.erase(kept);
}

/// The other build's copy of this test program, with its libraries beside it, so that neither the
/// libraries of this build in the program folder nor those on the path are loaded into it.
std::string otherWordSizeProgram() {
  static const std::string copy = [] {
    const std::string program = environmentVariable("KRETO_OTHER_PROGRAM");
    if (program.empty()) throw std::runtime_error("the other word size does not run here");
    const std::string libraries = environmentVariable("KRETO_OTHER_BIN");
    const std::string folder = kProgramFolder + "\\OTHER";
    makeFolder(folder);
    for (const std::string& name : namesIn(libraries)) {
      if (name.size() > 4 && _stricmp(name.c_str() + name.size() - 4, ".dll") == 0) {
        duplicateFile(libraries + "\\" + name, folder + "\\" + name);
      }
    }
    const std::string path = folder + program.substr(program.find_last_of('\\'));
    duplicateFile(program, path);
    return path;
  }();
  return copy;
}

/// Wine starts a program of Linux by its path on drive Z:.
std::string onOtherWorkstation(const std::string& endPath, std::string& path) {
  const std::string prefix = environmentVariable("KRETO_WORKSTATION");
  if (prefix.empty()) throw std::runtime_error("this station has no other workstation");
  const std::string end = endPath.substr(endPath.find_last_of('\\') + 1);
  const std::string script =
      "end=$WINEPREFIX/drive_c/windows/temp/$1; shift; WINEPREFIX=$0 setarch -R "
      "/usr/lib/wine/wine64 \"$@\"; echo $? >\"$end\"";
  std::string command =
      "sh -c " + quoted(script) + " " + quoted(prefix) + " " + end + " " + quoted(path);
  path = "Z:\\bin\\sh";
  return command;
}

}  // namespace

bool otherWordSizeRuns() { return !environmentVariable("KRETO_OTHER_PROGRAM").empty(); }

Host::Host(const std::string& program, const HostOptions& options)
    : name_(program), outputPath_(newOutputPath()), errorsPath_(newOutputPath()) {
  auto environment = options.environment;
  std::string path = program;
  if (roles().contains(program)) {
    environment[kRoleVariable] = program;
    path = options.otherWordSize ? otherWordSizeProgram() : testProgramPath();
  }
  if (!options.path.empty()) {
    if (!exists(options.path)) duplicateFile(path, options.path);
    path = options.path;
  }
  std::wstring command = toUtf16(quoted(path));
  if (options.otherWorkstation) {
    endPath_ = newOutputPath();
    command = toUtf16(onOtherWorkstation(endPath_, path));
  }
  for (const std::string& argument : options.arguments) command += toUtf16(" " + quoted(argument));

  HANDLE input = nullptr;
  CreatePipe(&input, &input_, nullptr, 0);
  STARTUPINFOW start{.cb = sizeof start,
                     .dwFlags = STARTF_USESTDHANDLES,
                     .hStdInput = inheritable(input),
                     .hStdOutput = createOutput(outputPath_),
                     .hStdError = createOutput(errorsPath_)};
  PROCESS_INFORMATION process{};
  const bool started = CreateProcessW(
      toUtf16(path).c_str(), command.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
      environmentBlock(environment).data(),
      options.folder.empty() ? nullptr : toUtf16(options.folder).c_str(), &start, &process);
  for (HANDLE handle : {input, start.hStdOutput, start.hStdError}) CloseHandle(handle);
  if (!started) {
    const DWORD error = GetLastError();
    CloseHandle(input_);
    throw std::runtime_error("cannot start " + path + " (Windows error " + std::to_string(error) +
                             ")");
  }
  CloseHandle(process.hThread);
  process_ = process.hProcess;
  id_ = process.dwProcessId;
}

Host::~Host() {
  kill();
  CloseHandle(input_);
  CloseHandle(process_);
}

std::string Host::readLine() {
  std::string text;
  waitUntil(
      [&] {
        const bool ended = !running();
        text = output();
        if (text.find('\n', consumed_) != text.npos) return true;
        if (ended) abandonTest(name_ + " ended without a further line:\n" + text + errors());
        return false;
      },
      "a line from " + name_);
  const std::string line = text.substr(consumed_, text.find('\n', consumed_) - consumed_);
  consumed_ += line.size() + 1;
  return line;
}

void Host::writeLine(const std::string& line) {
  DWORD written = 0;
  if (!WriteFile(input_, (line + "\n").data(), line.size() + 1, &written, nullptr)) {
    throw std::runtime_error(name_ + " no longer listens:\n" + output() + errors());
  }
}

std::string Host::output() const { return readOutput(outputPath_); }
std::string Host::errors() const { return readOutput(errorsPath_); }

int Host::wait() {
  constexpr DWORD kSliceMs = 1'000;
  if (!endPath_.empty()) {
    waitUntil([&] { return !running(); }, "the end of " + name_);
    return std::stoi(readFile(endPath_));
  }
  waitUntil([&] { return WaitForSingleObject(process_, kSliceMs) == WAIT_OBJECT_0; },
            "the end of " + name_);
  DWORD code = 0;
  GetExitCodeProcess(process_, &code);
  return code;
}

bool Host::running() const {
  if (!endPath_.empty()) return !exists(endPath_) || readFile(endPath_).empty();
  return WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

void Host::kill() {
  if (endPath_.empty()) TerminateProcess(process_, 1);
  wait();
}

void installHost(const std::string& role, const std::string& path) {
  if (!roles().contains(role)) throw std::runtime_error("no HOST_PROGRAM is named " + role);
  std::string trailer = std::string(kRoleMark) + role;
  trailer.resize(kTrailerSize);
  writeFile(path, readFile(testProgramPath()) + trailer);
}

const std::vector<std::string>& hostArguments() { return ownArguments; }

void tellTest(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

std::string hearTest() {
  std::string line;
  std::getline(std::cin, line);
  return line;
}

bool playHostRole(int argumentCount, char** arguments) {
  const std::string role = ownRole();
  if (role.empty()) return false;
  ownArguments.assign(arguments + 1, arguments + argumentCount);
  roles().at(role)();
  return true;
}

bool registerHostRole(const char* role, void (*program)()) {
  if (!roles().emplace(role, program).second) {
    abandonTest(std::string("two HOST_PROGRAMs are named ") + role);
  }
  return true;
}

}  // namespace kreto::test
