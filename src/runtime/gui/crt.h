#pragma once

#include "runtime/console/screen.h"
#include "runtime/gui/frame.h"

namespace kreto::gui {

/// A window that shows a text screen of 25 rows and 80 columns, with its children in front of it.
/// Made without a size, it takes the size of the screen.
class XbpCrt : public Frame {
 public:
  /// The compound name of the screen's font, which should have a fixed pitch.
  std::string screenFont = "11.Consolas";

  XbpCrt();

  static const Class& staticClass();
  const Class& objectClass() const override { return staticClass(); }

  /// The window's own screen, not the console's.
  console::Screen& screen() { return screen_; }

 protected:
  void created() override;
  void destroyed() override;
  std::intptr_t handleMessage(const NativeMessage& message) override;

 private:
  class WindowDisplay;

  void invalidate(const console::Region& region) const;
  void paintScreen();

  console::CellGrid cells_{console::kRows, console::kColumns};
  console::Region cursor_{0, 0, 0, 0};
  console::CursorShape cursorShape_ = console::CursorShape::Underline;
  NativeFont cellFont_;
  Size cellSize_;
  console::Screen screen_;
};

}  // namespace kreto::gui
