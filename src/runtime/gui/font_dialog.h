#pragma once

#include <memory>
#include <string>

#include "runtime/gui/font.h"

namespace kreto::gui {

/// The system's dialog for choosing a font. It has a window only while `display` runs.
class XbpFontDialog : public Object {
 public:
  /// The system's own title when empty.
  std::string title;
  /// What is selected at the start.
  std::string familyName;
  double nominalPointSize = 0;

  static const Class& staticClass();
  const Class& objectClass() const override { return staticClass(); }

  /// Blocks the active window until the user answers. Gives the chosen font, in whole points, or
  /// null after Cancel. A dialog that cannot be shown is a run-time error.
  std::shared_ptr<XbpFont> display() const;
};

}  // namespace kreto::gui
