/*
 * Draws a progress bar that its caller advances by calling `GLISTA` again with a higher count.
 * Count 0 has to come first, since only that call draws the frame through `GLISTAB`; later calls
 * just paint over it. The count that equals the total closes the run through `GLISTAE`, which
 * waits for a key.
 */
#include "textscreen/progress_bar.h"

#include "common/memory_variables.h"
#include "common/routine.h"
#include "messages/short_boxes.h"
#include "messages/tones.h"
#include "runtime/console/keys.h"
#include "runtime/console/screen.h"
#include "textscreen/centered_text.h"

namespace kreto::textscreen {
namespace {

using console::screen;

constexpr char kBarColor[] = "BG+/R+";
constexpr console::Region kArea{9, 11, 15, 70};
constexpr console::Region kFrame{11, 15, 13, 66};
constexpr int kMarkRow = 10;
constexpr int kBarRow = 12;
constexpr int kCaptionRow = 14;
constexpr int kBarColumn = 16;
constexpr int kBarCells = 50;
// Each of the 50 cells stands for 2 percent, and they fill columns 16 to 65, just inside the
// frame.
constexpr int kPercentPerCell = 100 / kBarCells;
constexpr std::pair<int, const char*> kMarks[] = {{15, "0%"}, {39, "50%"}, {63, "100%"}};

void writeCaption(Opt<std::string> text) {
  const console::Screen::Batch batch(screen());
  // `CENTAR` does not pad, so a shorter caption would leave the ends of the previous one standing.
  screen().write(kCaptionRow, kBarColumn, std::string(kBarCells, ' '));
  CENTAR(std::move(text), kCaptionRow);
}

void drawBar(Number count, Number total) {
  // Drops the fraction: 1 of 3 gives 33 percent and 16 blocks. The total must not be 0, which
  // `GLISTA` rules out.
  const int percent = (count * 100 / total).toInt();
  memvar::declarePrivate("_PROCENAT", percent);
  const console::Screen::Batch batch(screen());
  // Blocks are only added, never erased, so a lower count leaves the longer bar until `GLISTAB`
  // clears the area.
  screen().writeSymbol(kBarRow, kBarColumn, console::kFullBlock, percent / kPercentPerCell);
  // The blanks wipe out what a line of another length left on the frame.
  CENTAR("     " + count.text() + "-" + total.text() + "     ", kFrame.top);
}

std::string textOr(const Value& text, const char* fallback) {
  return text.isEmpty() ? fallback : toText(text);
}

}  // namespace

int GLISTA(Number count, Number total, const Value& startText, const Value& endText) {
  const Routine routine;
  if (total == 0) {
    messages::C_PORUKA("NEMA PODATAKA");
    return 0;
  }
  screen().showCursor(false);
  const console::ColorScope color(kBarColor);
  const std::string start = textOr(startText, "Operacija u toku");
  const std::string end = textOr(endText, "pritisni Enter");
  memvar::declarePrivate("_COUNT", count);
  memvar::declarePrivate("_ELEMENTI", total);
  memvar::declarePrivate("_BEG", start);
  memvar::declarePrivate("_END", end);
  memvar::declarePrivate("fboja", color.saved());
  memvar::declarePrivate("boja", kBarColor);
  memvar::declarePrivate("cr", std::string(1, static_cast<char>(console::kFullBlock)));

  if (count == 0) {
    GLISTAB(start);
    drawBar(count, total);
    messages::TON_CEKAJ();
  } else if (count == total) {
    // The full bar is drawn before `GLISTAE`, which holds the program until a key is pressed.
    drawBar(count, total);
    GLISTAE(end);
  } else if (count > 0 && count < total) {
    // A count below 0 or above a positive total matches no branch and draws nothing.
    drawBar(count, total);
  }
  return 0;
}

int GLISTAB(Opt<std::string> text) {
  const console::Screen::Batch batch(screen());
  screen().clear(kArea);
  screen().drawFrame(kFrame, console::kSingleFrame);
  for (const auto& [column, mark] : kMarks) screen().write(kMarkRow, column, mark);
  writeCaption(std::move(text));
  return 0;
}

int GLISTAE(Opt<std::string> text) {
  writeCaption(std::move(text));
  messages::TON_PORUKE();
  console::readKey();
  return 0;
}

}  // namespace kreto::textscreen
