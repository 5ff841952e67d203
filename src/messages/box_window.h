#pragma once

// The window behind the common message box and the service box.

#include <functional>
#include <string>
#include <vector>

#include "messages/box_layout.h"
#include "runtime/gui/dialog.h"
#include "runtime/gui/static.h"

namespace kreto::messages {

inline constexpr size_t kMaxButtons = 5;

/// The captions that get a button. It is a run-time error, which names `argument`, when none of
/// them is a text of at least one character.
std::vector<Value> usableCaptions(std::vector<Value> captions, std::string_view argument);

struct BoxDesign {
  /// When null, the application window.
  gui::Part owner;
  std::string title;
  /// Without one the title bar has no window menu.
  Opt<int> dialogIcon;
  Opt<gui::Color> background;

  /// ";" separates the lines.
  std::string text;
  std::string textFont;
  gui::Color textColor;

  /// On the left; null for none.
  std::shared_ptr<gui::Image> picture;
  gui::Size pictureSize{gui::XbpIcon::kSide, gui::XbpIcon::kSide};
  /// The picture is a child of the dialog itself, in front of the drawing area.
  bool pictureInFront = false;

  /// As `usableCaptions` gives them.
  std::vector<Value> captions;
  ButtonRules buttonRules;
  /// The font of the drawing area, in which the captions are measured.
  std::string areaFont;
  /// The font in which they are shown, if it is another.
  Opt<std::string> captionFont;
  gui::Pointer pointer;

  /// Told the number of the button that is pushed, counted from 1.
  std::function<void(int)> onButton;
  /// Told of every key but Enter and Esc; true closes the box.
  std::function<bool(Key)> onKey;
};

class BoxWindow {
 public:
  /// Builds the window, still hidden, over its owner.
  explicit BoxWindow(BoxDesign design);
  BoxWindow(const BoxWindow&) = delete;
  BoxWindow& operator=(const BoxWindow&) = delete;

  std::shared_ptr<gui::XbpDialog> dialog() const { return dialog_; }

  /// Shows it until a button is pushed or it is closed.
  void run();

 private:
  void createDialog();
  BoxContent measure(const std::vector<std::string>& lines);
  void fit(gui::Size wantedArea);
  void addText(const std::vector<std::string>& lines, const std::vector<gui::Point>& starts);
  void addPicture(gui::Point position);
  void addButton(size_t index, const ButtonPlace& place);

  const BoxDesign design_;
  const gui::Scoped<gui::XbpDialog> dialog_;
  const std::shared_ptr<gui::XbpPresSpace> space_;
  gui::Part firstButton_;
  bool finished_ = false;
};

}  // namespace kreto::messages
