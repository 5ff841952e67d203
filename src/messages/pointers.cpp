#include "messages/pointers.h"

#include "runtime/gui/desktop.h"
#include "runtime/gui/dialog.h"

namespace kreto::messages {
namespace {

using namespace gui;

enum class Walk { AllChildren, DrawingAreas };

Part orAppWindow(const Part& window) { return window ? window : appWindow(); }

void setPointers(const Part& part, SystemPointer pointer, Walk walk) {
  part->setPointer(pointer);
  const auto dialog = std::dynamic_pointer_cast<XbpDialog>(part);
  if (dialog && walk == Walk::DrawingAreas)
    return setPointers(dialog->drawingArea(), pointer, walk);
  if (!part->isCreated()) return;
  for (const Part& child : part->childList()) setPointers(child, pointer, walk);
}

void holdMouse(const Part& part, std::string_view module, Opt<int> resource) {
  part->setPointer({module, resource.value_or(Pointer::clickable().number)});
  part->captureMouse(true);
}

}  // namespace

void SHOWCURSORON(const Part& window) {
  setPointers(orAppWindow(window), SystemPointer::Wait, Walk::AllChildren);
}

void SHOWCURSOROFF(const Part& window) {
  setPointers(orAppWindow(window), SystemPointer::Arrow, Walk::AllChildren);
}

void SHOWBUSY(const Part& window) {
  setPointers(orAppWindow(window), SystemPointer::Wait, Walk::DrawingAreas);
}

void SHOWDONE(const Part& window) {
  setPointers(orAppWindow(window), SystemPointer::Normal, Walk::DrawingAreas);
}

void CURSORNEW(const Part& window, Opt<int> resource) {
  holdMouse(orAppWindow(window), kUserLibraryFile, resource);
}

void CURSORKRETO(const Part& window, Opt<int> resource) {
  holdMouse(orAppWindow(window), kLibraryFile, resource);
}

void CURSORARROW(const Part& window) {
  const Part part = orAppWindow(window);
  part->setPointer(SystemPointer::Arrow);
  part->captureMouse(false);
}

}  // namespace kreto::messages
