#pragma once

#include <functional>

#include "runtime/gui/dialog.h"
#include "runtime/gui/push_button.h"

namespace kreto::settings {

/// The window of a dialog that chooses a configuration value, in the middle of the screen while
/// this lives. Its owner, the application window, keeps working meanwhile. The private variable
/// `oWin` holds the window, and the public `lExit` is false until it is closed.
class ChoiceFrame {
 public:
  enum class CloseBox { No, Yes };

  struct Button {
    std::string caption;
    gui::Point position;
    gui::Size size;
    /// A compound font name, or null for the usual font.
    const char* font = nullptr;
  };

  ChoiceFrame(std::string_view title, gui::Size size, CloseBox closeBox);
  ~ChoiceFrame();
  ChoiceFrame(const ChoiceFrame&) = delete;
  ChoiceFrame& operator=(const ChoiceFrame&) = delete;

  gui::XbpDialog& window() const { return *window_; }

  std::shared_ptr<gui::XbpPushButton> addButton(const Button& button, std::function<void()> push);

  /// Adds the confirm button and waits until the window is closed: by that button, after `confirm`
  /// has read the controls, or by Esc or a close request.
  void run(const Button& confirmButton, const std::function<void()>& confirm);

 private:
  void close();

  const gui::Scoped<gui::XbpDialog> window_;
  const bool isNested_;
};

}  // namespace kreto::settings
