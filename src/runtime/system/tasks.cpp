#include "runtime/system/tasks.h"

#include <windows.h>

#include <array>

#include "common/text.h"
#include "runtime/system/files.h"
#include "runtime/system/handle.h"

namespace kreto {
namespace {

/// Every right that all versions of Windows know. Only a process of the caller's own user and rank
/// grants it.
constexpr DWORD kFullAccess = 0x1F0FFF;
constexpr size_t kLongestTitle = 255;

std::vector<HWND> topLevelWindows() {
  struct Collector {
    static BOOL CALLBACK add(HWND window, LPARAM windows) {
      reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
      return TRUE;
    }
  };
  std::vector<HWND> windows;
  EnumWindows(Collector::add, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::string titleOf(HWND window) {
  std::array<wchar_t, kLongestTitle + 1> title{};
  GetWindowTextW(window, title.data(), title.size());
  return fromWide(title.data());
}

Opt<std::string> programOf(HWND window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  const OwnedHandle process = own(OpenProcess(kFullAccess, /*bInheritHandle=*/FALSE, processId));

  std::wstring path(UNICODE_STRING_MAX_CHARS, L'\0');
  auto length = static_cast<DWORD>(path.size());
  if (!process || !QueryFullProcessImageNameW(process.get(), 0, path.data(), &length)) return {};
  return fileNameOf(fromWide({path.data(), length}));
}

DWORD threadOf(HWND window) { return GetWindowThreadProcessId(window, nullptr); }

}  // namespace

std::vector<Task> runningTasks() {
  std::vector<Task> tasks;
  // Windows ascribes a console to the program inside it, which never asked for that window.
  const HWND ownConsole = GetConsoleWindow();
  for (const HWND window : topLevelWindows()) {
    if (!IsWindowVisible(window) || window == ownConsole) continue;
    std::string title = titleOf(window);
    if (title.empty()) continue;
    if (Opt<std::string> program = programOf(window)) {
      tasks.push_back({reinterpret_cast<std::intptr_t>(window), *program, std::move(title)});
    }
  }
  return tasks;
}

void bringToFront(const Task& task) {
  const auto window = reinterpret_cast<HWND>(task.window);
  if (threadOf(window) == threadOf(GetForegroundWindow()) && !IsIconic(window)) return;

  const HWND popup = GetLastActivePopup(window);
  if (IsIconic(popup)) ShowWindow(popup, SW_RESTORE);
  BringWindowToTop(popup);
  SetForegroundWindow(popup);
}

}  // namespace kreto
