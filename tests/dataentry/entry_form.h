#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <list>

#include "kreto/kreto.h"
#include "support/boxes.h"
#include "support/signals.h"
#include "tests/runtime/gui/form.h"

namespace kreto::test {

/// A control and the host's variable that it edits.
struct Field {
  Value variable;
  std::shared_ptr<gui::XbpSle> get;

  gui::XbpSle* operator->() const { return get.get(); }
  template <class F>
  void setCheck(std::string_view name, F check) const {
    get->setMember(name, block(check));
  }
};

/// A dialog whose controls are made as a host makes them. The test is the user and the event loop
/// in turn: each of its moves returns when the form has done all that follows from it.
class EntryForm : public Form {
 protected:
  EntryForm() {
    usePackageDateFormat();
    dialog->setFont("10.Consolas");
  }

  Field& field(Value value, const Value& picture = {}, gui::Part parent = {}) {
    Field& made = fields_.emplace_back(std::move(value));
    if (!parent) parent = dialog->drawingArea();
    const Array position{10, 340 - 30 * static_cast<int>(fields_.size())};
    const Value get = XBPGET().asObject()->send("new", parent, NIL, position, Array{200, 24});
    made.get = get.objectOf<gui::XbpSle>();
    made->dataLink = linkTo(made.variable);
    made->setMember("PICTURE", picture);
    made->send("create");
    return made;
  }

  static std::shared_ptr<Object> newController(const Value& window) {
    return XBPGETCONTROLLER().asObject()->send("new", window).asObject();
  }

  /// Starts a modeless read.
  void read(int start = 1) {
    controller = newController(dialog);
    controller->send("create");
    controller->send("read", start, false);
    gui::dispatchWaitingEvents();
  }

  /// Keys and texts, in any mixture.
  using Input = std::vector<std::variant<Key, std::string>>;
  void enter(const Input& input) {
    const Window window = windowOf(dialog);
    for (const auto& piece : input) {
      if (const Key* key = std::get_if<Key>(&piece)) {
        window.press(*key);
      } else {
        window.type(std::get<std::string>(piece));
      }
      gui::dispatchWaitingEvents();
    }
  }

  static void click(const gui::Part& part, int x = 2, int y = 10) {
    windowOf(part).click(x, y);
    gui::dispatchWaitingEvents();
  }

  /// Waits for a box with this text, which has the same title as the form behind it.
  static User dismissing(const char* text) {
    return User([text](Desktop& desktop) {
      waitUntil([] { return std::ranges::any_of(Desktop::windows(), &Window::isSystemBox); });
      answerBox(desktop, {.title = "Form", .text = text});
    });
  }

  Value exitState() const { return controller->getMember("exitState"); }

  std::shared_ptr<Object> controller;
  Listener listener;

 private:
  std::list<Field> fields_;
};

inline const Listener::Tones kLowTone{{500, 1}};
inline const Listener::Tones kHighTone{{1000, 1}};

}  // namespace kreto::test
