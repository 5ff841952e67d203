/*
 * Asks for one value in a box drawn over the screen. Both functions draw first, then read a field
 * linked to a local `Value`, whose starting type and content decide what can be entered and what
 * Esc gives back. A `ScreenScope` opened before the drawing restores what was there.
 */
#include "textscreen/input_boxes.h"

#include <algorithm>

#include "common/adapter.h"
#include "common/routine.h"
#include "runtime/console/field_list.h"
#include "runtime/console/screen.h"
#include "runtime/system/tone.h"
#include "textscreen/centered_text.h"

namespace kreto::textscreen {
namespace {

using console::screen;

// Both boxes read on this row, so `kCodeBox` must keep it between its top and bottom.
constexpr int kFieldRow = 12;

constexpr char kBoxColor[] = "W+/B,W+/B";
constexpr char kMarkerColor[] = "W+*/B,W+/B";
constexpr int kDefaultLength = 5;
constexpr int kMargin = 2;
constexpr int kPromptHertz = 3000;

constexpr console::Region kCodeBox{11, 15, 13, 63};
constexpr int kCodeColumn = 20;
constexpr size_t kCodeLength = 25;

/// Gives the column of the field.
int drawInputBox(const std::string& prompt, int length) {
  const int promptLength = static_cast<int>(prompt.size());
  // Prompt, one blank and field are centred together. On 80 columns "Tekst" with length 5 takes
  // 11, so the prompt starts at 34, the field at 40, and the box spans columns 32 to 47.
  const int promptColumn = (console::kColumns - (promptLength + 1 + length)) / 2;
  const int fieldColumn = promptColumn + promptLength + 1;
  const console::Region box{kFieldRow - kMargin, promptColumn - kMargin, kFieldRow + kMargin,
                            fieldColumn + length + kMargin};

  const console::Screen::Batch batch(screen());
  screen().setColor(kBoxColor);
  screen().clear(box);
  screen().drawFrame(box, console::kMixedFrame);
  screen().setColor(kMarkerColor);
  screen().writeSymbol(kFieldRow, box.right - 1, console::kLeftPointer);
  screen().setColor(kBoxColor);
  screen().write(kFieldRow, promptColumn, prompt);
  return fieldColumn;
}

}  // namespace

Value ZADAJ(Opt<std::string> prompt, Opt<int> length, Opt<std::string> type) {
  const Routine routine;
  // A negative length becomes 0, as it could not size the string below. The upper limit is checked
  // before anything is drawn.
  const int width = std::max(length.value_or(kDefaultLength), 0);
  if (width > console::kAnywhere.right) fail("the field is too long");
  usePackageDateFormat();

  Value value = std::string(width, ' ');
  Opt<std::string> picture = "@X";
  // Only a capital D or N selects a date or number; any other beginning means text.
  if (type.value_or("S").starts_with('D')) {
    value = Date();
    picture.reset();
  } else if (type.value_or("S").starts_with('N')) {
    value = 0;
    // One digit place for each position: length 5 gives "99999", which leaves no room for
    // decimals.
    picture = std::string(width, '9');
  }

  const console::ScreenScope screenScope;
  const int column = drawInputBox(prompt.value_or("Tekst"), width);
  tone(kPromptHertz);
  screen().showCursor(true);
  console::readField(
      {.row = kFieldRow, .column = column, .variable = linkTo(value), .picture = picture});
  screen().showCursor(false);
  return value;
}

std::string ZADAJO() {
  const Routine routine;
  const console::ScreenScope screenScope;
  screen().setColor("w+/r,w+/r");
  screen().clear(kCodeBox);
  screen().drawFrame(kCodeBox, console::kDoubleFrame);
  CENTAR("| Sifra Ovlascenja za rad sa programom |", kCodeBox.top);

  Value code = std::string(kCodeLength, ' ');
  // Equal foreground and background hide what is typed. The frame and title need a visible colour,
  // so this must follow them.
  screen().setColor("r/r,r/r");
  screen().showCursor(false);
  console::readField({.row = kFieldRow, .column = kCodeColumn, .variable = linkTo(code)});
  screen().showCursor(true);
  return code.asText();
}

}  // namespace kreto::textscreen
