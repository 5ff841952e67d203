/*
 * Gives the test process a console, its own or that of a running program, and reads characters,
 * colours and the cursor straight from the screen buffer. A console has to be opened or attached
 * before anything is read. The reading methods go through `read`, and switching consoles goes
 * through `changeConsole`, which keeps the test's report away from the console under test.
 */
#include "support/console.h"

#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include <memory>

#include "support/encoding.h"
#include "support/wait.h"

namespace kreto::test {
namespace {

constexpr SHORT kColumns = 80;

using Handle = std::unique_ptr<void, decltype(&CloseHandle)>;

// Opened anew for each use: CONOUT$ means the console of the moment, while the standard output
// handle belongs to the test's report.
Handle openOutput() {
  return {CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, 0, nullptr),
          CloseHandle};
}

// The region's far edges are inclusive, hence the -1: 80 columns from column 0 end at 79. A failed
// read gives an empty vector, which `textAt` turns into an empty text and `color` into an
// exception from `at`.
std::vector<CHAR_INFO> read(SHORT row, SHORT column, COORD size) {
  std::vector<CHAR_INFO> cells(size.X * size.Y);
  SMALL_RECT region{column, row, static_cast<SHORT>(column + size.X - 1),
                    static_cast<SHORT>(row + size.Y - 1)};
  if (!ReadConsoleOutputW(openOutput().get(), cells.data(), size, {}, &region)) cells.clear();
  return cells;
}

std::wstring textAt(int row, int column, size_t length) {
  std::wstring text;
  for (const CHAR_INFO& cell : read(row, column, {static_cast<SHORT>(length), 1})) {
    text += cell.Char.UnicodeChar;
  }
  return text;
}

CONSOLE_SCREEN_BUFFER_INFO bufferInfo() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(openOutput().get(), &info);
  return info;
}

// The first process of that name decides, and the letters' case must match. False means not
// running yet or not attachable yet, so that `attachTo` can go on trying.
bool tryToAttach(const std::string& program) {
  const Handle processes(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0), CloseHandle);
  PROCESSENTRY32W process{.dwSize = sizeof process};
  for (BOOL more = Process32FirstW(processes.get(), &process); more;
       more = Process32NextW(processes.get(), &process)) {
    if (toUtf16(program) == process.szExeFile) return AttachConsole(process.th32ProcessID);
  }
  return false;
}

/// The test's report goes on to where it went before.
template <class Change>
void changeConsole(Change change) {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  const HANDLE errors = GetStdHandle(STD_ERROR_HANDLE);
  // Leaving a console that was attached closes the standard handles.
  SetStdHandle(STD_OUTPUT_HANDLE, nullptr);
  SetStdHandle(STD_ERROR_HANDLE, nullptr);
  // A process has at most one console, so the old one must go before `change` can make or join
  // another.
  FreeConsole();
  change();
  SetStdHandle(STD_OUTPUT_HANDLE, output);
  SetStdHandle(STD_ERROR_HANDLE, errors);
}

}  // namespace

void Console::open(int rows) {
  changeConsole(AllocConsole);
  const Handle output = openOutput();
  const SMALL_RECT window{0, 0, kColumns - 1, static_cast<SHORT>(rows - 1)};
  // The buffer comes first, as Windows refuses a window larger than its buffer.
  if (!SetConsoleScreenBufferSize(output.get(), {kColumns, static_cast<SHORT>(rows)}) ||
      !SetConsoleWindowInfo(output.get(), TRUE, &window)) {
    abandonTest("no console of " + std::to_string(rows) + " rows can be opened");
  }
}

void Console::attachTo(const std::string& program) {
  changeConsole(
      [&] { waitUntil([&] { return tryToAttach(program); }, "the console of " + program); });
}

void Console::detach() {
  // With nothing to change to, the process is left without a console.
  changeConsole([] {});
}

Window Console::window() {
  waitUntil([] { return IsWindowVisible(GetConsoleWindow()); }, "the console's window");
  return Window(GetConsoleWindow());
}

int Console::color(int row, int column) { return read(row, column, {1, 1}).at(0).Attributes; }

Console::Cursor Console::cursor() {
  CONSOLE_CURSOR_INFO shape{};
  GetConsoleCursorInfo(openOutput().get(), &shape);
  const COORD place = bufferInfo().dwCursorPosition;
  return {place.Y, place.X, shape.bVisible ? static_cast<int>(shape.dwSize) : 0};
}

std::vector<std::pair<wchar_t, int>> Console::cells() {
  std::vector<std::pair<wchar_t, int>> all;
  // Bottom is the index of the last visible row, so 24 means 25 rows. Reading starts at the
  // buffer's row 0, not at the window's top.
  const auto rows = static_cast<SHORT>(bufferInfo().srWindow.Bottom + 1);
  for (const CHAR_INFO& cell : read(0, 0, {kColumns, rows})) {
    all.emplace_back(cell.Char.UnicodeChar, cell.Attributes);
  }
  return all;
}

void Console::expect(int row, int column, const std::wstring& text, std::source_location where) {
  const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "");
  EXPECT_EQ(textAt(row, column, text.size()), text);
}

Window Console::waitFor(int row, int column, const std::wstring& wanted,
                        std::source_location where) {
  waitUntil([&] { return textAt(row, column, wanted.size()) == wanted; },
            "\"" + fromUtf16(wanted) + "\" on the console", where);
  return window();
}

}  // namespace kreto::test
