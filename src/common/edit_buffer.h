#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/display_picture.h"
#include "common/field_editor.h"

namespace kreto {

/// Edits a text, a number, a date or a logical under a display picture. It has no screen: the input
/// fields of the text screen and the edit control of the windows show it.
///
/// Positions count from 1, and the cursor may stand just after the end. Whatever is asked for, the
/// text keeps its length and the cursor stays within these bounds.
class EditBuffer {
 public:
  /// `variable` gives the value when evaluated without an argument, and stores its argument
  /// otherwise. It is read here for the first time.
  explicit EditBuffer(Block variable, Opt<std::string> picture = {});

  /// Starts editing with a `reset`.
  void setFocus();
  /// Ends editing. Nothing is stored, and the text stays.
  void killFocus() { hasFocus_ = false; }
  bool hasFocus() const { return hasFocus_; }

  /// Reads the variable again and starts over at the first position. A number, or any value under
  /// "@K", will be replaced by what is typed first.
  void reset();
  /// Reads the variable again and leaves the cursor where it is.
  void reload();
  /// Stores `value()` in the variable.
  void assign() const;

  /// As it was read for as long as the text has not changed, even if the picture cannot show all of
  /// it. A bad date is the empty date.
  Value value() const;
  Type type() const { return loaded_.type(); }
  /// Whether a date has digits that make no day of the calendar.
  bool isBadDate() const { return editor_->isBadDate(); }

  const Opt<std::string>& picture() const { return picture_; }
  /// Reloads the text.
  void setPicture(Opt<std::string> picture);

  std::string text() const { return editor_->text(); }
  /// Filled up or cut to the length that the text has.
  void setText(std::string_view text);
  int length() const { return static_cast<int>(text().size()); }

  int position() const { return static_cast<int>(cursor_) + 1; }
  /// Unlike the moves below, it leaves `clearsOnTyping` and `typedOut` alone.
  void setPosition(int position);

  /// Whether the next typed character first empties the field. Any move or deletion ends this.
  bool clearsOnTyping() const { return clearsOnTyping_; }
  void setClearsOnTyping(bool clears) { clearsOnTyping_ = clears; }
  /// Empties the field now if the next typed character would.
  void clearIfPending();

  /// Whether the last move or typed character tried to pass the end of the editable positions.
  bool typedOut() const { return typedOut_; }

  /// A character that the position does not take changes nothing. In a number, "." and "," go to
  /// the decimals, "-" and "+" set the sign, and a digit that finds no room is refused.
  void insert(char c) { typeCharacter(c, true); }
  void overstrike(char c) { typeCharacter(c, false); }
  /// Inserts a pasted text character by character; a number may have thousands separators.
  void insertText(std::string_view pasted);

  void backspace();
  void deleteCharacter() { erase(position(), position() + 1); }
  void deleteWordLeft();
  void deleteWordRight();
  void deleteToEnd() { erase(position(), length() + 1); }
  /// Deletes from `first` up to but not including `last`. Literal characters stay.
  void erase(int first, int last);

  void left();
  void right();
  void wordLeft() { moveTo(editor_->stopFrom(previousWord())); }
  void wordRight();
  /// To the first and the last editable position.
  void home() { moveTo(editor_->stopFrom(0)); }
  void end();
  /// To the first decimal of a number. One without decimals takes no more digits until the cursor
  /// moves, so that "12.50" never becomes 1250.
  void toDecimals();

 private:
  void typeCharacter(char c, bool inserting);
  void noteChange();
  void moveTo(size_t index);
  size_t indexOf(int position) const;

  Opt<size_t> stopBefore(size_t index) const;
  size_t previousWord() const;
  size_t nextWord() const;

  Block variable_;
  Opt<std::string> picture_;
  Value loaded_;
  std::string loadedText_;
  std::unique_ptr<FieldEditor> editor_;
  size_t cursor_ = 0;
  bool edited_ = false;
  bool hasFocus_ = false;
  bool clearsOnTyping_ = false;
  bool typedOut_ = false;
};

}  // namespace kreto
