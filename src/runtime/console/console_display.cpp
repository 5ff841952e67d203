#include <algorithm>

#include "common/error.h"
#include "common/program_end.h"
#include "common/switches.h"
#include "runtime/console/display.h"
#include "runtime/system/handle.h"

namespace kreto::console {
namespace {

/// In the order of `CursorShape`; the size is the percentage of the cell that is filled.
constexpr CONSOLE_CURSOR_INFO kCursors[] = {{25, FALSE}, {25, TRUE}, {50, TRUE}, {100, TRUE}};

COORD toCoord(int row, int column) { return {static_cast<SHORT>(column), static_cast<SHORT>(row)}; }

/// Empty when the program has no console with a screen.
OwnedHandle openOutput() {
  OwnedHandle output =
      own(CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, 0, nullptr));
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (output && !GetConsoleScreenBufferInfo(output.get(), &info)) output.reset();
  return output;
}

/// Standard streams that lead to a file or a pipe go on doing so.
void allocateConsole() {
  std::vector<std::pair<DWORD, HANDLE>> redirected;
  for (const DWORD stream : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
    const HANDLE handle = GetStdHandle(stream);
    const DWORD type = GetFileType(handle);
    if (type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE) redirected.emplace_back(stream, handle);
  }
  FreeConsole();
  AllocConsole();
  for (const auto& [stream, handle] : redirected) SetStdHandle(stream, handle);
}

/// A console that cannot grow, such as a terminal, cuts off what it has no room for.
void growToTextScreen(HANDLE output) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(output, &info)) return;
  SMALL_RECT window = info.srWindow;
  const COORD corner = toCoord(std::max<int>(window.Bottom, window.Top + kRows - 1),
                               std::max<int>(window.Right, window.Left + kColumns - 1));
  if (corner.X == window.Right && corner.Y == window.Bottom) return;
  window.Right = corner.X;
  window.Bottom = corner.Y;
  SetConsoleScreenBufferSize(output, toCoord(std::max<int>(info.dwSize.Y, corner.Y + 1),
                                             std::max<int>(info.dwSize.X, corner.X + 1)));
  SetConsoleWindowInfo(output, /*bAbsolute=*/TRUE, &window);
}

void restoreCursorAtProgramEnd(HANDLE output) {
  CONSOLE_CURSOR_INFO cursor;
  if (!GetConsoleCursorInfo(output, &cursor)) return;
  atProgramEnd([cursor] { SetConsoleCursorInfo(openOutput().get(), &cursor); });
}

BOOL WINAPI swallowCancelKey(DWORD event) {
  return (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) && !switches().cancelKey;
}

/// The part of the console's buffer that its window shows.
class ConsoleDisplay final : public Display {
 public:
  explicit ConsoleDisplay(OwnedHandle output) : output_(std::move(output)) {}

  CellGrid read() override {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(output_.get(), &info);
    const SMALL_RECT& window = info.srWindow;
    origin_ = {window.Left, window.Top};
    CellGrid cells(std::max(window.Bottom - window.Top + 1, kRows),
                   std::max(window.Right - window.Left + 1, kColumns));

    const Region& all = cells.bounds();
    transfer_.assign(static_cast<size_t>(all.height()) * all.width(), {{L' '}, kWhiteOnBlack});
    SMALL_RECT source = inBuffer(all);
    ReadConsoleOutputW(output_.get(), transfer_.data(), sizeOf(all), {}, &source);
    auto next = transfer_.begin();
    for (int row = 0; row <= all.bottom; ++row) {
      for (int column = 0; column <= all.right; ++column, ++next) {
        cells.at(row, column) = {next->Char.UnicodeChar, static_cast<Attribute>(next->Attributes)};
      }
    }
    return cells;
  }

  void show(const CellGrid& cells, const Region& changed) override {
    transfer_.clear();
    for (int row = changed.top; row <= changed.bottom; ++row) {
      for (int column = changed.left; column <= changed.right; ++column) {
        const Cell cell = cells.at(row, column);
        transfer_.push_back({{cell.character}, cell.attribute});
      }
    }
    SMALL_RECT target = inBuffer(changed);
    WriteConsoleOutputW(output_.get(), transfer_.data(), sizeOf(changed), {}, &target);
  }

  void setCursorShape(CursorShape shape) override {
    SetConsoleCursorInfo(output_.get(), &kCursors[static_cast<size_t>(shape)]);
  }

  void moveCursor(int row, int column) override {
    SetConsoleCursorPosition(output_.get(), toCoord(origin_.Y + row, origin_.X + column));
  }

 private:
  static COORD sizeOf(const Region& region) { return toCoord(region.height(), region.width()); }

  SMALL_RECT inBuffer(const Region& region) const {
    const COORD first = toCoord(origin_.Y + region.top, origin_.X + region.left);
    const COORD last = toCoord(origin_.Y + region.bottom, origin_.X + region.right);
    return {first.X, first.Y, last.X, last.Y};
  }

  OwnedHandle output_;
  COORD origin_{};
  std::vector<CHAR_INFO> transfer_;
};

}  // namespace

std::unique_ptr<Display> openConsole() {
  OwnedHandle output = openOutput();
  if (!output) {
    allocateConsole();
    output = openOutput();
  }
  if (!output) {
    const DWORD code = GetLastError();
    fail(Error{.description = "cannot open a console", .systemCode = code});
  }
  growToTextScreen(output.get());
  restoreCursorAtProgramEnd(output.get());
  SetConsoleCtrlHandler(swallowCancelKey, /*Add=*/TRUE);
  return std::make_unique<ConsoleDisplay>(std::move(output));
}

}  // namespace kreto::console
