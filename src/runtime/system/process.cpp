#include "runtime/system/process.h"

#include <windows.h>
// The next header needs the one before it.
#include <shellapi.h>

#include "common/error.h"
#include "common/text.h"
#include "runtime/system/files.h"
#include "runtime/system/handle.h"
#include "runtime/system/library.h"
#include "runtime/system/painting.h"
#include "runtime/system/windows_text.h"

namespace kreto {
namespace {

/// Windows greys the windows of a thread that leaves its messages alone for five seconds.
constexpr DWORD kMillisecondsBetweenLooks = 1000;

bool isConsoleProgram() {
  const auto* image = reinterpret_cast<const BYTE*>(GetModuleHandleW(nullptr));
  const auto* stub = reinterpret_cast<const IMAGE_DOS_HEADER*>(image);
  const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(image + stub->e_lfanew);
  return headers->OptionalHeader.Subsystem == IMAGE_SUBSYSTEM_WINDOWS_CUI;
}

[[noreturn]] void failOnWindowsError(std::string_view what, std::string_view subject) {
  const DWORD code = GetLastError();
  fail(Error{.description = std::string(what) + " " + std::string(subject), .systemCode = code});
}

OwnedHandle launch(const ProgramStart& start) {
  std::wstring commandLine = toWide(quoteArgument(start.program));
  if (!start.parameters.empty()) commandLine += L" " + toWide(start.parameters);
  const std::wstring folder = toWide(start.folder) + (start.folder.ends_with(':') ? L"\\" : L"");

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started;
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, /*bInheritHandles=*/FALSE,
                      start.hideConsole ? CREATE_NO_WINDOW : CREATE_NEW_CONSOLE, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &started)) {
    failOnWindowsError("cannot start", start.program);
  }
  const OwnedHandle firstThread(started.hThread);
  return OwnedHandle(started.hProcess);
}

/// Input stays in the queue, so nothing of the caller's runs in the meantime but its painting.
void paintUntilEnd(HANDLE process) {
  DWORD woken;
  do {
    paintWindows();
    woken = MsgWaitForMultipleObjects(1, &process, /*fWaitAll=*/FALSE, kMillisecondsBetweenLooks,
                                      QS_PAINT | QS_SENDMESSAGE);
  } while (woken != WAIT_OBJECT_0 && woken != WAIT_FAILED);
}

}  // namespace

std::string programPath() {
  const std::string path = readWindowsText([](wchar_t* buffer, DWORD capacity) {
    return GetModuleFileNameW(nullptr, buffer, capacity);
  });
  // Wine names a program on a share "UNC\server\share\...", which would pass for a relative path.
  constexpr std::string_view kShareMark = "UNC\\";
  return path.starts_with(kShareMark) ? "\\\\" + path.substr(kShareMark.size()) : path;
}

std::string programFileName() { return fileNameOf(programPath()); }

ApplicationType applicationType() {
  if (isConsoleProgram()) return ApplicationType::FullScreenText;
  return GetConsoleWindow() ? ApplicationType::TextWithWindows : ApplicationType::Gui;
}

std::string environmentVariable(std::string_view name) {
  const std::wstring wideName = toWide(name);
  return readWindowsText([&](wchar_t* buffer, DWORD capacity) {
    return GetEnvironmentVariableW(wideName.c_str(), buffer, capacity);
  });
}

void setEnvironmentVariable(std::string_view name, std::string_view value) {
  if (!SetEnvironmentVariableW(toWide(name).c_str(), toWide(value).c_str())) {
    failOnWindowsError("cannot set the environment variable", name);
  }
}

std::string quoteArgument(std::string_view text) {
  // Backslashes are special only before a quotation mark, where each has to be doubled.
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (const char c : text) {
    if (c == '"') quoted.append(backslashes + 1, '\\');
    backslashes = c == '\\' ? backslashes + 1 : 0;
    quoted += c;
  }
  return quoted.append(backslashes, '\\') + '"';
}

std::string commandInterpreter() { return systemFolder() + "\\cmd.exe"; }

int startProgram(const ProgramStart& start) {
  const OwnedHandle process = launch(start);
  if (!start.wait) return 0;

  paintUntilEnd(process.get());
  DWORD exitCode;
  if (!GetExitCodeProcess(process.get(), &exitCode)) {
    failOnWindowsError("cannot wait for", start.program);
  }
  return static_cast<int>(exitCode);
}

void openWebAddress(std::string_view address) {
  const auto shellExecute = KRETO_LAZY("shell32.dll", ShellExecuteW);
  shellExecute(nullptr, L"open", toWide(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace kreto
