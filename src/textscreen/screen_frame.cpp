/*
 * Paints the standing background of the text screen: a body on rows 1 to 23 between a title bar
 * and a bottom bar. `PAPIR` runs the whole sequence, taking colours from the variables that `BOJE`
 * sets and the firm's name and working year from public variables. The parts overwrite one
 * another, so their order matters.
 */
#include "textscreen/screen_frame.h"

#include "common/memory_variables.h"
#include "common/routine.h"
#include "common/text.h"
#include "runtime/console/screen.h"
#include "runtime/system/clock.h"
#include "textscreen/centered_text.h"
#include "textscreen/color_sets.h"

namespace kreto::textscreen {
namespace {

using console::kColumns;
using console::screen;

constexpr int kTopRow = 0;
constexpr int kBottomRow = 24;
constexpr console::Region kBody{1, 0, 23, kColumns - 1};
constexpr int kVersionColumn = 1;
constexpr int kDateColumn = 69;
constexpr int kYearWidth = 4;

void useColorSet(const char* name) { screen().setColor(memvar::get<std::string>(name)); }

void drawBar(int row, const char* color, Opt<std::string> text) {
  screen().setColor(console::isColorScreen() ? color : " /w");
  screen().write(row, 0, std::string(kColumns, ' '));
  CENTAR(std::move(text), row);
}

}  // namespace

void PAPIR(Opt<std::string> title, const Value& colorMode) {
  const Routine routine;
  const std::string name = trim(memvar::get<std::string>("P_NAZIV"));
  // With the name "ABC" and the year 2024 the bottom bar reads "ABC  (2024)".
  const std::string firm =
      name + "  (" + memvar::get<Number>("Godina_Rada").text(kYearWidth, 0) + ")";
  memvar::declarePrivate("PRG_FIRMA", firm);
  BOJE();

  // Only an explicit 0 selects the colour set; NIL gives "/W".
  screen().setColor(colorMode == Value(0) ? memvar::get<std::string>("b_gtrake") : "/W");
  screen().clear(kBody);
  for (const int row : {kBody.top, kBody.bottom}) {
    screen().writeSymbol(row, 0, console::kHorizontalLine, kColumns);
  }
  POZADINA(std::move(title), firm);
  // Writes onto the top row, which `POZADINA` blanks, so it has to come second.
  VERZIJAA();
  useColorSet("bojane");
}

void POZADINA(Opt<std::string> topText, Opt<std::string> bottomText) {
  const console::Screen::Batch batch(screen());
  drawBar(kTopRow, "w+/r", std::move(topText));
  drawBar(kBottomRow, "gr+/r", std::move(bottomText));
  screen().setColor("");
}

void VERZIJAA() {
  const Routine routine;
  // Repeated here because the colour sets are needed also when this is called without `PAPIR`.
  BOJE();
  // With a four-digit year the date takes ten characters, columns 69 to 78.
  setCentury(true);
  const console::ColorScope colorScope;
  useColorSet("b_dtrake");
  screen().write(kTopRow, kVersionColumn, memvar::get<std::string>("VER"));
  useColorSet("b_gtrake");
  screen().write(kTopRow, kDateColumn, today().text());
}

// Overwrites the left end of the bottom bar, so a later `POZADINA` wipes it out.
void X_VERZIA(const std::string& text) {
  const console::ColorScope color("W+/R");
  screen().write(kBottomRow, 0, " " + text + " ");
}

}  // namespace kreto::textscreen
