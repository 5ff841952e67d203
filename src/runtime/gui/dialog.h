#pragma once

#include "runtime/gui/frame.h"

namespace kreto::gui {

/// A plain area that holds other parts and can be drawn on.
class XbpIWindow : public XbpWindow {
 public:
  static const Class& staticClass();
  const Class& objectClass() const override { return staticClass(); }
};

/// A window with a frame whose inside is filled by its drawing area, the parent of its controls. A
/// child of the dialog itself lies in front of the drawing area.
class XbpDialog : public Frame {
 public:
  static const Class& staticClass();
  const Class& objectClass() const override { return staticClass(); }

  /// The first of the dialog's children; it is created and destroyed with the dialog.
  std::shared_ptr<XbpIWindow> drawingArea() const { return drawingArea_; }

  void init(const Placement& placement) override;

 protected:
  void created() override;
  std::intptr_t handleMessage(const NativeMessage& message) override;

 private:
  void fitDrawingArea();

  const std::shared_ptr<XbpIWindow> drawingArea_ = std::make_shared<XbpIWindow>();
};

/// A dialog as the library's own are: hidden, owned by the application window, in the middle of the
/// desktop, not created yet, and destroyed with the result.
Scoped<XbpDialog> makeDialog(std::string_view title, Size size);

}  // namespace kreto::gui
