// The mouse in an `XbpGet`, its context menu, and what that does with the marked text.

#include <algorithm>

#include "common/switches.h"
#include "dataentry/get.h"
#include "dataentry/refusal.h"
#include "runtime/gui/clipboard.h"
#include "runtime/gui/focus.h"
#include "runtime/gui/menu.h"
#include "runtime/system/tone.h"

namespace kreto::dataentry {
namespace {

/// The gaps are the separators.
enum MenuItem { kValidate = 1, kUndo, kCut = 4, kCopy, kPaste, kDelete, kSelectAll = 9 };

constexpr int kNothingToPasteHertz = 1000;
constexpr char kLineEnds[] = "\r\n";

/// Joined up, the lines "12" and "34" would make one number.
std::string_view firstLine(std::string_view text) {
  // For text that is empty or holds only line ends, the search gives npos, and the minimum turns
  // that into the whole size, as removing more than there is would be undefined. "\r\n12\r\n34"
  // first becomes "12\r\n34" and then "12".
  text.remove_prefix(std::min(text.find_first_not_of(kLineEnds), text.size()));
  return text.substr(0, text.find_first_of(kLineEnds));
}

}  // namespace

void XbpGet::lbUp(gui::Point) {
  if (holds(Type::Logical)) return home();
  const gui::Marking marking = queryMarked();
  get_.setPosition(marking.start);
  if (marking.length() == 0) showCursor();
}

// The press only asks for the focus; the release opens the menu, and only if the focus was really
// obtained.
void XbpGet::rbDown(gui::Point) {
  if (!hasInputFocus()) gui::setAppFocus(self());
}

void XbpGet::rbUp(gui::Point position) {
  if (!hasInputFocus()) return;
  const int marked = queryMarked().length();
  gui::XbpMenu menu;
  menu.addItem("~Validate", postBlock || holds(Type::Date));
  menu.addItem("~Undo", changed);
  // Empty items count in the numbering too, so this one is 3 and Cut is 4. Whoever adds or moves
  // an item must renumber `MenuItem` to match.
  menu.addItem("");
  menu.addItem("Cu~t", editable() && marked > 0);
  menu.addItem("~Copy", marked > 0);
  menu.addItem("~Paste", editable() && gui::XbpClipboard().text());
  menu.addItem("~Delete", editable() && marked > 0);
  menu.addItem("");
  menu.addItem("Select ~All", marked != static_cast<int>(editBuffer().size()));
  if (const Opt<int> item = menu.popUp(*this, position)) itemSelected(*item);
}

void XbpGet::itemSelected(int item) {
  // Only the chosen item Validate runs the validation, because `&&` stops at the first false
  // operand.
  if (item == kValidate && !postValidate()) {
    showRefusal(*this, "Illegal data");
    gui::setAppFocus(self());
  }
  if (item == kUndo) undo();
  if (item == kCut) cutMarked();
  if (item == kCopy) copyMarked();
  if (item == kPaste) pasteMarked();
  if (item == kDelete) deleteMarked();
  if (item == kSelectAll) markAll();
  synchronize();
}

void XbpGet::cutMarked() {
  // The copy must come first, since the deletion takes away the marked text.
  copyMarked();
  deleteMarked();
}

void XbpGet::deleteMarked() {
  const gui::Marking marking = queryMarked();
  if (editable() && marking.length() > 0) get_.erase(marking.left(), marking.right());
}

void XbpGet::pasteMarked() {
  if (!editable()) return;
  // The clipboard is read anew here, since it can change while the menu is open.
  const Opt<std::string> copied = gui::XbpClipboard().text();
  if (!copied) return tone(kNothingToPasteHertz);

  const gui::Marking marking = queryMarked();
  // A marking of one character counts as the cursor, not as a range: the pasted text is then not
  // cut to its length.
  const bool replacesRange = marking.length() > 1;
  // Deleting under the cursor would save a value that the first pasted character is to replace.
  if (replacesRange || !get_.clearsOnTyping()) deleteMarked();
  get_.setPosition(marking.left());

  std::string_view text = firstLine(*copied);
  // A marked range limits the paste to its own length: "12345" over three marked characters
  // inserts "123".
  if (replacesRange) text = text.substr(0, marking.length());
  get_.insertText(text);
  // In insert mode, text that reaches past the end puts the cursor behind the last position: with
  // a length of 10, a marking that ends at 8 and three characters, 11 > 10 gives position 11.
  if (switches().insertMode && marking.right() + std::ssize(text) > get_.length()) {
    get_.setPosition(get_.length() + 1);
  }
}

}  // namespace kreto::dataentry
