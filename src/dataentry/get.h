#pragma once

// The value of an `XbpGet` travels from the host's variable, through `dataLink`, to `value`, on to
// the edit buffer and from there to the text that is shown. Each key carries it back as far as
// `value`; only `getData` writes the host's variable.

#include <memory>

#include "dataentry/invisible_get.h"
#include "runtime/gui/edit.h"

namespace kreto::dataentry {

class XbpGetController;

/// A single-line edit for a text, a number, a date or a logical under a display picture. `changed`
/// tells whether `value` differs from what was last loaded or committed.
class XbpGet : public gui::XbpSle {
 public:
  /// The value under edit.
  Value value;
  /// They get the control, and answer whether it may take the focus and whether it may give it up.
  Opt<Block> preBlock;
  Opt<Block> postBlock;
  /// Decides on changes of focus and gets the keys that edit nothing. Without one the control still
  /// edits, validates and stores, but a refusal does not move the focus.
  std::shared_ptr<XbpGetController> controller;

  XbpGet() { tabStop = true; }

  static const Class& staticClass();
  const Class& objectClass() const override { return staticClass(); }

  /// Reads the value without showing it. The data link must have been set.
  void create() override;

  // The value

  const Opt<std::string>& picture() const { return get_.picture(); }
  /// Anything but a text changes nothing.
  void setPicture(const Value& picture);

  void setData(const Opt<Value>& given = {}) override;
  Value getData() override { return store(/*commit=*/true); }
  /// Writes the value through the data link and gives it. Unless it is committed, `undo` still
  /// leads back to the value before.
  Value store(bool commit);
  void undo();

  // Editing

  bool keyboard(Key key) override;
  void home();
  /// Shows nothing, and has the next typed character replace the value.
  void clear() override;
  /// These three change only the buffer, and that only while the control is editable.
  void cutMarked();
  void pasteMarked();
  void deleteMarked();

  // The mouse and the context menu

  void lbUp(gui::Point position) override;
  void rbDown(gui::Point position) override;
  void rbUp(gui::Point position) override;
  /// Does what the item of the context menu stands for.
  void itemSelected(int item);

  // Focus and validation

  void setInputFocus() override;
  void killInputFocus() override;
  bool preValidate();
  /// A bad date is undone and refused. Any other value is stored, without committing it, before
  /// `postBlock` is asked.
  bool postValidate();
  bool badDate() const;

 protected:
  void destroyed() override;

 private:
  const Block& link() const;
  bool holds(Type type) const { return get_.type() == type; }
  bool ask(const Opt<Block>& check, std::string_view name);
  void startEditing();
  void stopEditing();

  /// Takes the value of a buffer that has changed. True when that showed a new text, and with it
  /// the cursor.
  bool synchronize();
  /// The buffer as it is shown.
  std::string shownBuffer() const;
  /// Marks the buffer's position: a line in insert mode, a block in overstrike mode.
  void showCursor();
  void markAll();

  // Each of these answers whether the key was one of its own.
  bool useKey(Key key);
  bool markWith(Key key);
  bool moveWith(Key key);
  bool editWith(Key key);

  void extendMarking(int step);
  void markToEnd();
  void markToStart();
  void moveLeft();
  void moveRight();
  void moveToEnd();
  void typeCharacter(char character);
  void stepPastEnd();

  Value original_;
  InvisibleGet get_{linkTo(value)};
};

/// The class `XbpGet`. Its `new` and `create` take parent, owner, position, size, presentation
/// parameters and visibility.
const Class& XBPGET();

}  // namespace kreto::dataentry
