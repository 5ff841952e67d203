/*
 * Measures how long a typed letter takes to appear in an XbpGet, compared with a plain Windows
 * edit control. Each round opens a new dialog, puts the focus in the field and hands typeLine a
 * function that handles the waiting messages. typeLine sends real keystrokes and times only those,
 * so building the dialog stays out of the figure.
 */
#include <kreto/gui.h>
#include <kreto/kreto.h>
#include <windows.h>

#include "bench/bench.h"

namespace kreto::bench {
namespace {

constexpr int kKeys = 36;
constexpr int kRounds = 15;

/// The seconds for each key, from pressing it until its letter is painted.
double typeLine(const Work& handleInput) {
  // Handles what creating and showing the window left in the queue, so that it is not charged to
  // the first key.
  handleInput();
  const double seconds = secondsOf([&] {
    for (int i = 0; i < kKeys; ++i) {
      // Virtual key codes of letters equal their capitals; the 36 keys run from A to Z and then
      // from A to J.
      const WORD key = 'A' + i % 26;
      INPUT stroke[] = {{.type = INPUT_KEYBOARD, .ki = {.wVk = key}},
                        {.type = INPUT_KEYBOARD, .ki = {.wVk = key, .dwFlags = KEYEVENTF_KEYUP}}};
      SendInput(std::size(stroke), stroke, sizeof(INPUT));
      // Handled after every stroke; otherwise Windows would merge the repaints of several keys
      // into one.
      handleInput();
    }
  });
  wchar_t typed[kKeys + 1];
  // The get starts as 36 blanks, so its length alone would not reveal a lost key; a blank in the
  // last place does. In the bare edit, which starts empty, the length shows it.
  if (GetWindowTextW(GetFocus(), typed, std::size(typed)) != kKeys || typed[kKeys - 1] == ' ') {
    fail("keys were lost");
  }
  return seconds / kKeys;
}

gui::Scoped<gui::XbpDialog> openDialog() {
  auto dialog = gui::makeDialog("Typing", {400, 100});
  dialog->create();
  dialog->show();
  return dialog;
}

double typeIntoGet(bool inserting) {
  switches().insertMode = inserting;
  const auto dialog = openDialog();
  Value name = std::string(kKeys, ' ');
  const Value get =
      XBPGET().asObject()->send("new", dialog->drawingArea(), NIL, Array{10, 10}, Array{360, 24});
  get.asObject()->setMember("dataLink", linkTo(name));
  get.asObject()->send("create");
  const Value controller = XBPGETCONTROLLER().asObject()->send("new", dialog);
  controller.asObject()->send("create").asObject()->send("read", 1, false);
  return typeLine(gui::dispatchWaitingEvents);
}

double typeIntoBareEdit() {
  const auto dialog = openDialog();
  const gui::NativeFont font = gui::realize(dialog->font());
  const HWND edit = CreateWindowExW(
      WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10, 360, 24,
      reinterpret_cast<HWND>(dialog->drawingArea()->getHWND()), nullptr, nullptr, nullptr);
  SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
  SetFocus(edit);
  return typeLine([] {
    // Runs until the queue is empty. TranslateMessage makes the characters out of the key
    // messages, without which no letter would arrive.
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  });
}

template <bool kInserting>
Measurement measure() {
  return bestOfTimed(
      kRounds, [] { return typeIntoGet(kInserting); }, typeIntoBareEdit);
}

const Row inserting("XbpGet, a key inserted / bare edit control", 2, measure<true>);
const Row overstriking("XbpGet, a key overstruck / bare edit control", 2, measure<false>);

}  // namespace
}  // namespace kreto::bench
