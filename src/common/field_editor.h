#pragma once

// The rules by which the edit buffer changes a value of one type. Positions are indexes into
// `text()`; a cursor may also stand just after its end.

#include <algorithm>
#include <string>
#include <string_view>

#include "common/display_picture.h"

namespace kreto {

class FieldEditor {
 public:
  /// Where a typed character left the cursor.
  struct Typed {
    size_t cursor;
    /// Whether the cursor could not move on, because nothing more can be typed.
    bool atEnd = false;
  };

  virtual ~FieldEditor() = default;

  /// Always of the same length.
  virtual std::string text() const = 0;
  /// `text` has that length.
  virtual void setText(std::string_view text) = 0;
  virtual Value value() const = 0;
  virtual bool isBadDate() const { return false; }

  /// Whether the cursor may rest here.
  virtual bool isStop(size_t index) const = 0;
  /// The first such index from `index` on, or the length of the text.
  size_t stopFrom(size_t index) const {
    const size_t size = text().size();
    while (index < size && !isStop(index)) ++index;
    return std::min(index, size);
  }
  /// Whether `c` can be the first thing typed into the emptied field.
  virtual bool canStartWith(char c) const = 0;

  /// Nothing when the character is refused.
  virtual Opt<Typed> type(char c, size_t cursor, bool inserting) = 0;
  /// Removes what stands from `first` up to but not including `last`, and gives the new cursor.
  virtual size_t erase(size_t first, size_t last) = 0;
  /// Ends a run of typed characters.
  virtual void cursorMoved() = 0;
};

}  // namespace kreto
