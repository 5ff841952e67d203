/*
 * Finds the windows of all processes by title and hands each one out once per Desktop. The waiting
 * methods share `waitForNew`, which polls `windows`, remembers what it gave and marks the window
 * itself. That mark and the count of living Desktops let `unattendedBox` tell a box that a test
 * expects from one that would block it unnoticed.
 */
#include "support/desktop.h"

#include <windows.h>

#include <algorithm>
#include <atomic>

#include "support/wait.h"

namespace kreto::test {
namespace {

// Marks a window that a test has waited for, and that may take a moment to close after the test's
// last key.
constexpr wchar_t kAttendedProperty[] = L"KretoTestAttended";

std::atomic<int> desktopCount;

}  // namespace

Desktop::Desktop() { ++desktopCount; }
Desktop::~Desktop() { --desktopCount; }

Window Desktop::waitFor(const std::string& title, std::source_location where) {
  return waitForNew(title, Match::Whole, where);
}

Window Desktop::waitForTitleWith(const std::string& part, std::source_location where) {
  return waitForNew(part, Match::Part, where);
}

Window Desktop::waitForAny(std::source_location where) {
  return waitForNew("", Match::Part, where);
}

Window Desktop::waitForNew(const std::string& title, Match match, std::source_location where) {
  const auto takeIfWanted = [&](const Window& window) {
    const std::string shown = window.title();
    // An empty part is found in every title, which is how `waitForAny` accepts any window.
    if (match == Match::Whole ? shown != title : shown.find(title) == shown.npos) return false;
    if (std::ranges::count(given_, window)) return false;
    // The window may close during this wait, so its visibility is checked again afterwards.
    window.waitUntilReady();
    if (!window.visible()) return false;
    given_.push_back(window);
    return true;
  };
  waitUntil([&] { return std::ranges::any_of(windows(), takeIfWanted); },
            "a new window \"" + title + "\"", where);
  // The mark stays on the window when this Desktop is gone. Its value only has to be other than
  // null, as `unattendedBox` asks just whether it is there.
  SetPropW(static_cast<HWND>(given_.back().handle()), kAttendedProperty, this);
  return given_.back();
}

namespace {

// TRUE keeps the enumeration going; FALSE would end it at this window.
BOOL CALLBACK addIfVisible(HWND window, LPARAM list) {
  if (IsWindowVisible(window)) reinterpret_cast<std::vector<Window>*>(list)->emplace_back(window);
  return TRUE;
}

}  // namespace

std::vector<Window> Desktop::windows() {
  std::vector<Window> all;
  EnumWindows(addIfVisible, reinterpret_cast<LPARAM>(&all));
  return all;
}

std::optional<Window> Desktop::find(const std::string& title) {
  for (const Window& window : windows()) {
    if (window.title() == title) return window;
  }
  return std::nullopt;
}

Bounds Desktop::screen() { return Window(GetDesktopWindow()).rect(); }

std::string Desktop::describe() {
  constexpr UINT kPatienceMs = 1'000;
  constexpr std::size_t kLongestText = 2'000;
  std::string report;
  for (const Window& window : windows()) {
    // WM_NULL asks for nothing, so a reply shows only that the window handles its messages. One
    // that gives none within a second is reported as busy instead of holding up the report.
    const bool answers = SendMessageTimeoutW(static_cast<HWND>(window.handle()), WM_NULL, 0, 0,
                                             SMTO_NORMAL, kPatienceMs, nullptr);
    report += "Window \"" + window.title() + (answers ? "\"\n" : "\" (busy)\n");
    for (const Window& part : window.children()) {
      // The parts of a busy window are not asked for their text; their titles stand in.
      const std::string text = answers ? part.text() : part.title();
      if (!text.empty())
        report += "  " + part.className() + ": " + text.substr(0, kLongestText) + "\n";
    }
  }
  return report.empty() ? "No window is visible.\n" : report;
}

std::optional<Window> Desktop::unattendedBox() {
  for (const Window& window : windows()) {
    // In this order, a box that is answered meanwhile is never taken for an unexpected one.
    if (window.isSystemBox() && desktopCount == 0 &&
        !GetPropW(static_cast<HWND>(window.handle()), kAttendedProperty) && window.visible()) {
      return window;
    }
  }
  return std::nullopt;
}

}  // namespace kreto::test
