#pragma once

#include <functional>
#include <string>

#include "common/edit_buffer.h"
#include "common/key.h"
#include "runtime/console/color.h"

namespace kreto::console {

struct FieldOptions {
  /// Where the cursor is, when left out.
  Opt<int> row;
  Opt<int> column;
  /// Gives the value when evaluated without an argument, and stores its argument otherwise.
  Block variable;
  Opt<std::string> picture;
  /// Asked when the user leaves the field, with the new value in the variable; false keeps the
  /// user there.
  std::function<bool()> isValid;
};

/// A value under a picture on the text screen, in the colours that were current when it was made.
class InputField {
 public:
  /// How the user left a field.
  enum class Exit { Accepted, Next, Previous, Finished, Abandoned };

  /// Whether there is a field to go back to, and one to go on to.
  struct Neighbours {
    bool previous = false;
    bool next = false;
  };

  /// Draws the field.
  explicit InputField(FieldOptions options);

  /// Takes keys until the user leaves with a valid value, or with Esc, which leaves the variable as
  /// it was. Enter accepts, and so does the last character while `Switches::confirm` is off; Tab
  /// and Down go on, Shift+Tab and Up go back, Page Up and Page Down finish.
  Exit edit(Neighbours neighbours);

 private:
  /// Nothing when the key only edits.
  Opt<Exit> handle(Key key);
  Opt<Exit> type(char character);
  void stepPastEnd();
  bool store();
  void draw();

  Block variable_;
  EditBuffer buffer_;
  std::function<bool()> isValid_;
  int row_;
  int column_;
  Colors colors_;
  /// The index of the first character that "@S" shows.
  int scrolled_ = 0;
};

}  // namespace kreto::console
