#pragma once

#include <gmock/gmock.h>

#include "kreto/gui.h"
#include "support/user.h"
#include "support/values.h"

namespace kreto::test {

/// A hidden dialog titled "Form", with helpers to fill it from the top down.
class Form : public testing::Test {
 protected:
  Form() { dialog->create(); }

  /// A tab stop that is not created yet.
  template <class T>
  std::shared_ptr<T> next(double height = 24) {
    top_ -= height + 6;
    const auto part = dialog->drawingArea()->add<T>({10, top_}, {200, height});
    part->tabStop = true;
    return part;
  }

  std::shared_ptr<gui::XbpPushButton> button(const char* caption) {
    const auto part = next<gui::XbpPushButton>();
    part->setCaption(caption);
    part->create();
    return part;
  }

  std::shared_ptr<gui::XbpSle> edit() {
    const auto part = next<gui::XbpSle>();
    part->create();
    return part;
  }

  /// Runs the dialog until the user has followed the script and closed it.
  void run(const gui::Part& focus, const std::function<void(Window&)>& script) {
    User user([&](Desktop& desktop) {
      Window window = desktop.waitFor("Form");
      script(window);
      window.close();
    });
    const auto isClose = [](const gui::AppEvent& event) { return event.code == gui::Event::Close; };
    gui::runModal(*dialog, {.focus = focus, .endsWith = isClose});
    dialog->hide();
  }

  const gui::Scoped<gui::XbpDialog> dialog = gui::makeDialog("Form", {320, 400});

 private:
  double top_ = 350;
};

inline Window windowOf(const gui::Part& part) {
  return Window(reinterpret_cast<void*>(part->getHWND()));
}

}  // namespace kreto::test
