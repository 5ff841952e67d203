// The keys of an `XbpGet`. They work on the buffer, and the shown text and the marking follow.

#include <algorithm>

#include "common/switches.h"
#include "dataentry/get.h"
#include "dataentry/get_controller.h"

namespace kreto::dataentry {
namespace {

// `editWith` tries these before it tests for a printable character, and calls the member on the
// buffer.
constexpr std::pair<Key, void (EditBuffer::*)()> kDeletingKeys[] = {
    {Key::Backspace, &EditBuffer::backspace},
    {controlKey('T'), &EditBuffer::deleteWordRight},
    {controlKey('Y'), &EditBuffer::deleteToEnd},
    {Key::Ctrl | characterKey('\x7F'), &EditBuffer::deleteWordLeft},
};

/// The shortcuts of Windows, which the base would carry out past the picture, and our keys for
/// them.
constexpr std::pair<Key, Key> kShortcuts[] = {
    {controlKey('C'), Key::Ctrl | Key::Insert},
    {controlKey('V'), Key::Shift | Key::Insert},
    {controlKey('X'), Key::Shift | Key::Delete},
    {controlKey('Z'), controlKey('U')},
};

Key withoutShortcut(Key key) {
  // Ctrl+V comes out as Shift+Insert, which `editWith` pastes, and Ctrl+Z as Ctrl+U, which
  // `moveWith` undoes. Other keys come back unchanged.
  const auto found = std::ranges::find(kShortcuts, key, &std::pair<Key, Key>::first);
  return found == std::end(kShortcuts) ? key : found->second;
}

}  // namespace

bool XbpGet::keyboard(Key key) {
  // A handler that the controller runs may destroy it.
  const auto form = controller;
  if (!get_.hasFocus()) {
    // Without the focus nothing is edited. The key counts as used whenever there is a controller,
    // whatever that answers.
    if (form) form->keyboard(key);
    return form != nullptr;
  }
  // The order decides who wins: the control's own keys, then the controller, then the Windows
  // shortcuts, then the base. A handler of the host can therefore claim Ctrl+C before it is
  // translated.
  if (useKey(key)) return true;

  const bool usedByForm = form && form->keyboard(key);
  if (!usedByForm && useKey(withoutShortcut(key))) return true;
  // A handler may have changed the buffer or the marking, so both are brought in line even when
  // the key was used.
  if (!synchronize()) showCursor();
  if (usedByForm) return true;

  const bool usedByBase = XbpSle::keyboard(key);
  // Whatever the base did to the text has not passed the picture, and is taken back.
  if (usedByBase) synchronize();
  return usedByBase;
}

bool XbpGet::useKey(Key key) {
  // Marking keys return without `showCursor`, which would shrink the new marking to the cursor.
  // Copying is among them, so the marking outlasts it.
  if (markWith(key)) {
    synchronize();
    return true;
  }
  // In a control that is not editable the editing keys are refused here and travel on, while
  // moving and undoing still work.
  if (!moveWith(key) && !(editable() && editWith(key))) return false;
  if (!synchronize()) showCursor();
  return true;
}

bool XbpGet::markWith(Key key) {
  if (key == (Key::Shift | Key::Right)) {
    extendMarking(+1);
  } else if (key == (Key::Shift | Key::Left)) {
    extendMarking(-1);
  } else if (key == (Key::Shift | Key::End)) {
    markToEnd();
  } else if (key == (Key::Shift | Key::Home)) {
    markToStart();
  } else if (key == (Key::Ctrl | Key::Insert)) {
    copyMarked();
  } else {
    return false;
  }
  return true;
}

bool XbpGet::moveWith(Key key) {
  if (key == controlKey('U')) {
    undo();
  } else if (key == (Key::Ctrl | Key::Left) || key == (Key::Ctrl | Key::Right)) {
    // The base does the jump by words, and starts to the left from the buffer's position instead
    // of from a marking.
    if (key == (Key::Ctrl | Key::Left)) setMarked({get_.position(), get_.position()});
    XbpSle::keyboard(key);
    get_.setPosition(queryMarked().end);
  } else if (key == Key::Left) {
    moveLeft();
  } else if (key == Key::Right) {
    moveRight();
  } else if (key == Key::Home) {
    home();
  } else if (key == Key::End) {
    moveToEnd();
  } else if (key == Key::Insert) {
    // The switch is shared, not a member of this control. `useKey` then redraws the cursor in its
    // new shape.
    switches().insertMode = !switches().insertMode;
  } else {
    return false;
  }
  return true;
}

bool XbpGet::editWith(Key key) {
  for (const auto& [deletingKey, erase] : kDeletingKeys) {
    if (key != deletingKey) continue;
    (get_.*erase)();
    return true;
  }
  if (isPrintable(key)) {
    typeCharacter(static_cast<char>(key));
  } else if (key == (Key::Shift | Key::Insert)) {
    pasteMarked();
  } else if (key == (Key::Shift | Key::Delete)) {
    cutMarked();
  } else if (key == Key::Delete) {
    const auto [start, end] = queryMarked();
    // With no marking, Delete takes the character at the cursor: {5, 5} becomes {5, 6}.
    if (start == end) setMarked({start, start + 1});
    deleteMarked();
  } else {
    return false;
  }
  return true;
}

// In overstrike mode at position 3 the marking is {3, 4}. Shift+Left moves the end to 3, which
// leaves nothing marked, so the start steps to 4 and the end to 2: {4, 2} marks characters 2 and
// 3. Two steps of Shift+Right lead over {4, 3} to {3, 5}.
void XbpGet::extendMarking(int step) {
  gui::Marking marking = queryMarked();
  const auto moveEnd = [&] { marking.end = std::clamp(marking.end + step, 1, get_.length() + 1); };
  moveEnd();
  if (!switches().insertMode && marking.length() == 0) {
    // The character under the block cursor stays marked, and the marking flips to its other side.
    marking.start -= step;
    moveEnd();
  }
  setMarked(marking);
  // The position is that of the outermost marked character. Towards the right the end lies one
  // behind it.
  get_.setPosition(marking.end < marking.start ? marking.end : marking.end - 1);
}

void XbpGet::markToEnd() {
  // Read before `synchronize`, which may set a new text and move the cursor. The marking is set
  // last for the same reason.
  const int start = queryMarked().start;
  if (holds(Type::Number)) {
    get_.toDecimals();
    get_.end();
  }
  get_.setPosition(get_.length());
  synchronize();
  setMarked({start, get_.length() + 1});
}

void XbpGet::markToStart() {
  const auto [start, end] = queryMarked();
  home();
  // A block cursor on character 5 is {5, 6} and becomes {6, 1} when home is position 1, so
  // character 5 is included. An insert cursor {5, 5} becomes {5, 1} and marks up to character 4.
  setMarked({end - start == 1 ? end : start, get_.position()});
}

void XbpGet::moveLeft() {
  const auto [start, end] = queryMarked();
  // Leaves a forward marking from its left edge: with {3, 6} and position 5 the step starts at 3.
  if (end > start) get_.setPosition(std::min(get_.position(), start));
  get_.left();
}

void XbpGet::moveRight() {
  const auto [start, end] = queryMarked();
  // The mirror case: a backward marking {6, 3} with position 3 starts the step at 5, its last
  // character.
  if (start > end) get_.setPosition(std::max(get_.position(), start - 1));
  get_.right();
  stepPastEnd();
}

void XbpGet::moveToEnd() {
  get_.toDecimals();
  get_.end();
  setFirstChar(get_.length());
  // An insert cursor stands behind the last character, a block cursor on it.
  if (switches().insertMode) get_.setPosition(get_.position() + 1);
}

void XbpGet::typeCharacter(char character) {
  if (holds(Type::Number) && (character == '.' || character == ',')) {
    // A separator is not inserted but jumps to the decimals. This returns before `insert` or
    // `overstrike`, so a pending clear has to be carried out here.
    get_.clearIfPending();
    get_.toDecimals();
    return;
  }
  // A block cursor is itself a marking of length 1, so in overstrike mode only a longer one is
  // replaced by the character.
  if (switches().insertMode || queryMarked().length() > 1) {
    deleteMarked();
    get_.insert(character);
  } else {
    get_.overstrike(character);
  }
  stepPastEnd();
}

/// The buffer stops at its last position, but the cursor of an edit may stand behind it.
void XbpGet::stepPastEnd() {
  if (get_.typedOut() && !holds(Type::Logical)) get_.setPosition(get_.position() + 1);
}

}  // namespace kreto::dataentry
