#pragma once

// For tests that look into the common box and the service box.

#include <gmock/gmock.h>

#include "kreto/gui.h"
#include "kreto/kreto.h"
#include "support/user.h"
#include "support/values.h"

namespace kreto::test {

/// The text that the box has painted, with ";" between the lines.
inline std::string boxText(const Window& box) {
  return replaceAll(box.child("KretoWindow").text(), kCrLf, ";");
}

/// Has the user wait for a box, look at it if there is something to see, and press the keys.
template <std::same_as<Key>... Keys>
User answer(std::string title, std::function<void(Window&)> look, Keys... keys) {
  return User([=](Desktop& desktop) {
    Window box = desktop.waitFor(title);
    if (look) look(box);
    box.press(keys...);
  });
}

/// A main window of the host, with the focus in an edit.
struct HostWindow {
  explicit HostWindow(gui::Point position = {100, 200})
      : dialog(gui::makePart<gui::XbpDialog>({.position = position, .size = {600, 400}})),
        edit(dialog->drawingArea()->add<gui::XbpSle>({10, 10}, {100, 24})) {
    dialog->setTitle("Host");
    dialog->create();
    edit->create();
    gui::setAppWindow(dialog);
    gui::setAppFocus(edit);
  }

  const gui::Scoped<gui::XbpDialog> dialog;
  const std::shared_ptr<gui::XbpSle> edit;
};

/// Runs `look` on the caller's thread from inside the next box's event loop, then closes the box.
inline void insideNextBox(const HostWindow& host, std::function<void(gui::XbpDialog&)> look) {
  host.dialog->on(gui::Event::User, [look] {
    const auto box = gui::appDesktop()->childList().back();
    look(dynamic_cast<gui::XbpDialog&>(*box));
    box->post(gui::Event::Close);
  });
  host.dialog->post(gui::Event::User);
}

/// The picture on the left of a box; null when it has none.
inline std::shared_ptr<gui::XbpStatic> pictureOf(const gui::XbpDialog& box) {
  const auto inFront = std::dynamic_pointer_cast<gui::XbpStatic>(box.childList().back());
  if (inFront) return inFront;
  return std::dynamic_pointer_cast<gui::XbpStatic>(box.drawingArea()->childList().front());
}

}  // namespace kreto::test
