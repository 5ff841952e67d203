#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/user.h"

namespace kreto::test {

inline const std::string kReport = kProgramFolder + "\\STAMPA.TXT";
inline const std::string kFontFile = kProgramFolder + "\\font";
inline const std::string kViewerTitle = "INTERNI EDITOR";

/// Makes a settings file with these lines of configuration.
inline void configure(const std::string& lines) {
  writeFile(kProgramFolder + "\\LEDRANOV.INI", "[Ledranov_CFG]\r\n" + lines + "\r\n");
}

/// Waits for a system box, closes it and gives its text.
inline std::string dismiss(Desktop& desktop, const std::string& title) {
  const Window box = desktop.waitFor(title);
  const std::string text = box.text();
  box.press(Key::Enter);
  box.waitUntilClosed();
  return text;
}

inline std::vector<Window> buttonsFromLeft(const Window& window) {
  std::vector<Window> buttons = window.children("Button");
  std::ranges::sort(buttons, {}, [](const Window& button) { return button.rect().left; });
  return buttons;
}

/// The window of the built-in viewer.
struct Viewer : Window {
  enum Button { kFont, kWrap, kPrint, kPreview, kHelp, kClose };

  explicit Viewer(Desktop& desktop, const std::string& title = kViewerTitle)
      : Window(desktop.waitFor(title)) {}

  Window edit() const { return child("Edit"); }
  Window button(Button which) const { return buttonsFromLeft(*this).at(which); }

  /// Closes it with Esc and gives the text that it showed.
  std::string leave() const {
    const std::string shown = edit().text();
    press(Key::Esc);
    waitUntilClosed();
    return shown;
  }
};

}  // namespace kreto::test
