#include "runtime/gui/dialog.h"

#include "runtime/gui/desktop.h"
#include "runtime/gui/part_class.h"
#include "runtime/gui/window_procedure.h"

namespace kreto::gui {

const Class& XbpIWindow::staticClass() {
  static const Class& table = partClass<XbpIWindow>("XbpIWindow", XbpWindow::staticClass());
  return table;
}

void XbpDialog::init(const Placement& placement) {
  Frame::init(placement);
  drawingArea_->init({.parent = self()});
}

void XbpDialog::created() {
  Frame::created();
  fitDrawingArea();
  drawingArea_->create();
}

void XbpDialog::fitDrawingArea() {
  RECT inside{};
  GetClientRect(handle(), &inside);
  drawingArea_->setSize(sizeOf(inside));
}

std::intptr_t XbpDialog::handleMessage(const NativeMessage& message) {
  if (message.id == WM_SIZE) {
    if (message.wParam == SIZE_MINIMIZED) return 0;
    fitDrawingArea();
  }
  const bool childWasAdded = message.id == WM_PARENTNOTIFY && LOWORD(message.wParam) == WM_CREATE;
  if (childWasAdded && drawingArea_->isCreated()) {
    SetWindowPos(windowOf(*drawingArea_), HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  return Frame::handleMessage(message);
}

const Class& XbpDialog::staticClass() {
  static const Class& table = partClass<XbpDialog>("XbpDialog", Frame::staticClass())
                                  .readOnly("drawingArea", &XbpDialog::drawingArea);
  return table;
}

Scoped<XbpDialog> makeDialog(std::string_view title, Size size) {
  Scoped dialog(makePart<XbpDialog>(
      {.owner = appWindow(), .position = centeredOnDesktop(size), .size = size, .visible = false}));
  dialog->setTitle(title);
  return dialog;
}

}  // namespace kreto::gui
