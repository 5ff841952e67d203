/*
 * Draws message boxes over the current screen and later puts back what they covered. C_P and
 * C_CEKAJ open the same band, and C_K replaces it with a closing message, waits for a key and
 * restores the picture. C_DOK works apart from them with a picture of its own. Text in the public
 * variables is what marks a box as open, so the closing steps release them after the restore.
 */
#include "textscreen/working_boxes.h"

#include "common/memory_variables.h"
#include "common/routine.h"
#include "messages/tones.h"
#include "runtime/console/keys.h"
#include "runtime/console/screen.h"
#include "runtime/system/keyboard.h"
#include "runtime/system/tone.h"
#include "textscreen/centered_text.h"

namespace kreto::textscreen {
namespace {

using console::screen;

constexpr char kScreenUnderWorkingBox[] = "fprozorf";
constexpr char kColorBeforeWorkingBox[] = "fbojaf";
constexpr char kScreenUnderDocumentBox[] = "prozorcdok";

constexpr console::Region kBand{9, 0, 15, 79};
constexpr console::Region kBandFrame{10, 2, 14, 77};
// The fixed columns centre their texts in 80 columns: the 18 characters of " OPERACIJA U TOKU "
// start at (80 - 18) / 2 = 31. The key prompt counts its three symbols and last blank too: (80 -
// 14) / 2 = 33.
constexpr int kTitleColumn = 31;
constexpr int kShortTitleColumn = 36;
constexpr int kWarningColumn = 30;
constexpr int kKeyPromptColumn = 33;

constexpr console::Region kDocumentBox{10, 23, 14, 55};
constexpr int kOpeningHertz = 1000;
constexpr int kClosingHertz = 2000;

/// Keeps the colour for this kind of screen in a private variable, and gives it.
std::string chooseColor(const char* variable, const char* inColor, const char* monochrome) {
  const std::string color = console::isColorScreen() ? inColor : monochrome;
  memvar::declarePrivate(variable, color);
  return color;
}

void drawBand(const std::string& color) {
  screen().setColor(color);
  screen().clear(kBand);
  screen().drawFrame(kBandFrame, console::kSingleFrame);
}

// Has to run before the box is drawn or its colour set, because it takes both as they are at that
// moment.
void rememberScreen() {
  memvar::setPublic(kColorBeforeWorkingBox, screen().color());
  memvar::setPublic(kScreenUnderWorkingBox, screen().save());
}

void openWorkingBox(std::string_view title, int titleColumn, std::string text) {
  rememberScreen();
  drawBand(chooseColor("boja", "W+/R", "N/W"));
  const auto blinking = console::Colors::parse(chooseColor("boja1", "W+*/R", "N*/W"));
  screen().write(kBandFrame.top, titleColumn, title, blinking.text);
  screen().write(kBandFrame.bottom, kWarningColumn, " Ne diraj tastaturu ");
  CENTAR(std::move(text));
  messages::TON_CEKAJ();
}

void drawDoneBox(std::string text) {
  drawBand(chooseColor("boja", "W+/B", "N/W"));
  screen().write(kBandFrame.top, kTitleColumn, " OPERACIJA GOTOVA ");
  screen().write(kBandFrame.bottom, kKeyPromptColumn, " Pritisni ");
  // Each symbol goes where the previous write left the cursor, so the prompt, the symbols and the
  // closing blank must keep this order.
  for (const console::Symbol partOfEnterSign :
       {console::kLeftPointer, console::kHorizontalLine, console::kLowerRightCorner}) {
    screen().writeSymbol(screen().row(), screen().column(), partOfEnterSign);
  }
  screen().write(screen().row(), screen().column(), " ");
  CENTAR(std::move(text));
}

bool holdsText(const char* variable) { return memvar::find(variable).isText(); }

void restoreScreenFrom(const char* variable) {
  screen().restore(memvar::get<std::string>(variable));
}

}  // namespace

void C_P(Opt<std::string> text) {
  const Routine routine;
  openWorkingBox(" OPERACIJA U TOKU ", kTitleColumn, text.value_or("OBRADA PODATAKA"));
  clearTypeAhead();
}

void C_CEKAJ(Opt<std::string> text) {
  const Routine routine;
  // Gives the caller's colour back on return; C_P has no such scope, so there the box colour
  // stays.
  const console::ColorScope color;
  memvar::declarePrivate("fboja", color.saved());
  openWorkingBox(" SACEKAJ ", kShortTitleColumn, text.value_or("OPERACIJA U TOKU"));
}

void C_K(Opt<std::string> text) {
  const Routine routine;
  // Without an open working box both values are taken now, so the restores below have a picture to
  // work with.
  if (!holdsText(kScreenUnderWorkingBox) || !holdsText(kColorBeforeWorkingBox)) rememberScreen();
  // Removes the working box first, so that the second restore and this one start from the same
  // picture.
  restoreScreenFrom(kScreenUnderWorkingBox);
  drawDoneBox(text.value_or("GOTOVO"));
  messages::TON_PORUKE();
  screen().setColor(memvar::get<std::string>(kColorBeforeWorkingBox));

  console::readKey();
  clearTypeAhead();
  restoreScreenFrom(kScreenUnderWorkingBox);
  memvar::release(kScreenUnderWorkingBox);
  memvar::release(kColorBeforeWorkingBox);
}

void C_DOK(Opt<std::string> text, Opt<Number> mode) {
  const Routine routine;
  // Only the opening call saves the screen. A later call that changes the text would otherwise
  // save the box itself as the background.
  if (!holdsText(kScreenUnderDocumentBox)) {
    tone(kOpeningHertz);
    memvar::setPublic(kScreenUnderDocumentBox, screen().save());
  }
  const console::ColorScope color("bg+/r");
  {
    const console::Screen::Batch batch(screen());
    screen().clear(kDocumentBox);
    screen().drawFrame(kDocumentBox, console::kSingleFrame);
    CENTAR(std::move(text));
  }
  // A call without `mode` ends here too, and the saved picture then waits for a later call with 1.
  if (mode != 1) return;

  tone(kClosingHertz);
  console::readKey();
  restoreScreenFrom(kScreenUnderDocumentBox);
  memvar::release(kScreenUnderDocumentBox);
  console::replaceTypeAhead(Key::Esc);
}

}  // namespace kreto::textscreen
