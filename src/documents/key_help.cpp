/*
 * Shows a fixed text about the keys in a system box that belongs to the given window, and then
 * discards waiting keystrokes.
 */
#include "documents/key_help.h"

#include "runtime/system/keyboard.h"
#include "runtime/system/system_box.h"

namespace kreto::documents {
namespace {

// Names that are short take two tabs to line up. This is text only, so a change to the viewer's
// keys must be repeated here by hand.
constexpr char kKeys[] =
    "(Esc) = Izlaz\r\n"
    " \r\n"
    " Up Arrow\t= Red na gore\r\n"
    " Down Arrow\t= Red na dole\r\n"
    " Return\t\t= Pređi u novi red\r\n"
    " \r\n"
    " Page Up\t\t= Početak starne\r\n"
    " Page Down\t= Kraj strane\r\n"
    " Ctrl+PageUp\t= na levu marginu\r\n"
    " Ctrl+PageDown\t= na desnu marginu\r\n"
    " Home\t\t= na početak reda\r\n"
    " End\t\t= na kraj reda\r\n"
    " \r\n"
    " Shift+UpArrow\t= Selektuj red na gore\r\n"
    " Shift+DownArrow\t= Selektuj red na dole\r\n"
    " Ctrl+Insert\t= Kopiraj selekciju u clipboard";

}  // namespace

void showKeyHelp(const gui::XbpWindow& owner) {
  showSystemBox(
      {.text = kKeys, .title = "UPUTSTVO", .style = SystemBox::kInFront, .owner = owner.getHWND()});
  clearTypeAhead();
}

}  // namespace kreto::documents
