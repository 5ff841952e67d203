#pragma once

#include <string>

#include "common/value.h"

namespace kreto::gui {

/// The clipboard, which no other program can use while this lives: `XbpClipboard().text()`.
class XbpClipboard {
 public:
  /// Waits a moment for a program that has it open.
  XbpClipboard();
  ~XbpClipboard();
  XbpClipboard(const XbpClipboard&) = delete;
  XbpClipboard& operator=(const XbpClipboard&) = delete;

  /// Nothing when it holds no text, or could not be opened.
  Opt<std::string> text() const;

 private:
  bool isOpen_ = false;
};

}  // namespace kreto::gui
