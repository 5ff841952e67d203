#pragma once

// For the tables through which a host reaches window parts by name.

#include "common/class_builder.h"
#include "runtime/gui/window.h"

namespace kreto::gui {

/// Starts the table of a part whose `new` takes the six creation arguments.
template <class T>
ClassBuilder<T> partClass(std::string name, const Class& base) {
  return ClassBuilder<T>(std::move(name), &base).factory([](Arguments arguments) {
    auto part = std::make_shared<T>();
    part->initFrom(arguments);
    return part;
  });
}

/// The getter and the setter of a handler slot:
/// `.property("close", readSlot<Event::Close>, writeSlot<Event::Close>)`.
template <Event kEvent>
Opt<Block> readSlot(XbpWindow& part) {
  return part.handler(kEvent);
}

template <Event kEvent>
void writeSlot(XbpWindow& part, Opt<Block> handler) {
  part.setHandler(kEvent, std::move(handler));
}

/// Makes a method that gives the host the part, so that calls can be chained, of one that gives
/// nothing: `.method("show", chained<&XbpWindow::show>)`.
template <auto kMethod>
inline constexpr auto chained = []<class T, class... Parameters>(void (T::*)(Parameters...)) {
  return +[](T& part, Parameters... values) -> T& {
    (part.*kMethod)(values...);
    return part;
  };
}(kMethod);

}  // namespace kreto::gui
