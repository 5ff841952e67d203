/*
 * Shows a text file or a string read-only on the console. VIDI chooses by size: a file above the
 * limit goes to an external program, a readable one goes through VIDI_MEMO, and otherwise a box
 * reports that there is nothing to show. Both ways of viewing end by replacing the type-ahead with
 * the same key code, so the next key a caller reads does not depend on the viewer used.
 */
#include "textscreen/viewer.h"

#include "common/memory_variables.h"
#include "common/routine.h"
#include "runtime/console/keys.h"
#include "runtime/console/memo_viewer.h"
#include "runtime/console/screen.h"
#include "runtime/system/files.h"
#include "runtime/system/process.h"
#include "runtime/system/system_box.h"

namespace kreto::textscreen {
namespace {

using console::screen;

constexpr std::int64_t kLargestFileInWindow = 45000;
constexpr console::Region kFileWindow{0, 0, 23, 42};
constexpr size_t kLineLength = 132;
constexpr std::string_view kTitle = " PREGLED ";

void stop(std::string text) { showSystemBox({.text = std::move(text), .title = "STOP"}); }

void viewInNotepad(const std::string& path) {
  stop("Fajl je veci od 45000 bajtova, koristi se externi viewer");
  Opt<int> exitCode;
  attempt([&] {
    exitCode =
        startProgram({.program = "NOTEPAD", .parameters = quoteArgument(path), .wait = true});
  });
  // `exitCode` stays empty unless startProgram returned, and `qq` is assigned in either case, so
  // it holds no result of an earlier call.
  memvar::assign("qq", exitCode);
  console::replaceTypeAhead(console::kRightArrowCode);
}

}  // namespace

void VIDI(Opt<std::string> fileName) {
  const Routine routine;
  const std::string path = fileName.value_or("FajlZaPregled");
  // Exactly 45000 bytes still opens in the window; only a larger file leaves it.
  if (fileExists(path) && KBFAJLA(path) > kLargestFileInWindow) {
    viewInNotepad(path);
  } else if (Opt<std::string> text = readFile(path)) {
    VIDI_MEMO(std::move(*text), kFileWindow.top, kFileWindow.left, kFileWindow.bottom,
              kFileWindow.right);
  } else {
    stop("NEMA FAJLA ZA PREGLED");
  }
}

std::string VIDI_MEMO(std::string text, int top, int left, int bottom, int right) {
  const Routine routine;
  const auto window = console::Region{top, left, bottom, right}.intersection(console::kAnywhere);
  // Must come before the first drawing, since it keeps the screen to put back on return.
  const console::ScreenScope screenScope;
  screen().setColor("/w");
  screen().drawFrame(window, console::kDoubleFrame);
  // For the window of VIDI this is (0 + 42 - 9) / 2 = 16.
  const int titleColumn = (window.left + window.right - static_cast<int>(kTitle.size())) / 2;
  memvar::assign("y", titleColumn);
  screen().write(top, titleColumn, kTitle);
  screen().write(bottom, titleColumn, " (Esc) ");

  screen().setCursorShape(console::CursorShape::Block);
  console::viewMemo(text, {window.top + 1, window.left + 1, window.bottom - 1, window.right - 1},
                    kLineLength);
  memvar::assign("fu", text);
  screen().showCursor(false);
  console::replaceTypeAhead(console::kRightArrowCode);
  return text;
}

std::int64_t KBFAJLA(const std::string& fileName) {
  const std::vector<FileEntry> files = listFiles(fileName);
  return files.empty() ? 0 : files.back().size;
}

}  // namespace kreto::textscreen
