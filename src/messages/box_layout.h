#pragma once

// Where things go in a box of text lines, a picture on the left and a row of buttons.

#include <string>
#include <string_view>
#include <vector>

#include "runtime/gui/geometry.h"

namespace kreto::messages {

/// Cuts a text at each ";". An empty line becomes one blank; blanks at the very end make no line.
std::vector<std::string> boxLines(std::string_view text);

/// What sets the buttons of one kind of box apart.
struct ButtonRules {
  /// The height measure of the row, in heights of a caption.
  double captionHeights;
  /// Of a text button; the height measure when it has none.
  Opt<double> height;
  /// How far the row lies below half of its height measure.
  double drop;
  gui::Size pictureButton;
};

inline constexpr ButtonRules kMessageButtons{
    .captionHeights = 2, .height = 40, .drop = 5, .pictureButton = {36, 40}};
inline constexpr ButtonRules kServiceButtons{.captionHeights = 3, .pictureButton = {30, 26}};

enum class ButtonKind { Text, Picture };

/// The measured content of a box.
struct BoxContent {
  std::vector<gui::Size> lines;
  /// Without a picture the lines are centred; with one they are aligned left.
  Opt<gui::Size> picture;
  std::vector<ButtonKind> buttons;
  /// The extent and the number of characters of the longest caption.
  gui::Size caption;
  size_t captionLength = 1;
};

struct ButtonPlace {
  gui::Point position;
  gui::Size size;

  friend bool operator==(const ButtonPlace&, const ButtonPlace&) = default;
};

class BoxLayout {
 public:
  BoxLayout(BoxContent content, const ButtonRules& rules);

  /// The drawing area that holds everything. In a smaller one the buttons and the start of the text
  /// stay in view.
  gui::Size wantedArea() const;

  /// Where the baselines start, for the lines that there is room for.
  std::vector<gui::Point> lines(gui::Size area) const;
  gui::Point picture(gui::Size area) const;
  std::vector<ButtonPlace> buttons(gui::Size area) const;

 private:
  gui::Size visibleText(gui::Size area) const;
  double rowStart(gui::Size area) const;

  BoxContent content_;
  ButtonRules rules_;
  gui::Size text_;
  gui::Size picture_;
  double buttonWidth_;
  double rowHeight_;
  double gap_;
  double rowWidth_;
};

}  // namespace kreto::messages
