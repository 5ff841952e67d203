#pragma once

#include "common/edit_buffer.h"
#include "common/object.h"

namespace kreto::dataentry {

/// An input field that never paints itself: the edit buffer as an object.
class InvisibleGet : public Object, public EditBuffer {
 public:
  using EditBuffer::EditBuffer;

  static const Class& staticClass();
  const Class& objectClass() const override { return staticClass(); }
};

/// The class `InvisibleGet`. Its `new` takes row, column, variable block and name, of which only
/// the block counts, and then the picture.
const Class& INVISIBLEGET();

}  // namespace kreto::dataentry
