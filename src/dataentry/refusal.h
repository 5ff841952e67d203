#pragma once

#include <string>

#include "runtime/gui/window.h"
#include "runtime/system/system_box.h"

namespace kreto::dataentry {

/// Tells the user why an entry is not accepted, in a box with the title of the part's window.
inline void showRefusal(gui::XbpWindow& part, std::string text) {
  showSystemBox({.text = std::move(text), .title = part.topLevel()->text()});
}

}  // namespace kreto::dataentry
