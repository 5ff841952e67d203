#pragma once

// The package's common message box.

#include <string>
#include <vector>

#include "build_settings.h"
#include "runtime/gui/image.h"
#include "runtime/gui/window.h"

namespace kreto::messages {

using gui::Icon;

/// What the box answers besides the number of a button, counted from 1.
enum BoxAnswer { kBoxClosed = 0, kBoxF1 = 11, kBoxF2, kBoxF3, kBoxF4, kBoxF5 };

struct Box {
  /// ";" separates the lines, which are never wrapped.
  std::string text;
  /// Five at most are shown. One that is no text makes a picture button.
  std::vector<Value> buttons = {"Da", "Ne", "Kraj"};
  /// Shown on the left when there is no picture.
  Opt<Icon> icon;
  std::string title = KRETO_MAKER_NAME;
  /// A font code, such as "G1", or a compound font name.
  std::string font;
  /// A colour number, or a text that begins with "R" (dark red) or "B" (dark blue); else blue.
  Value color;
  /// A bitmap or an icon, or the number of a bitmap of the host program.
  Value picture;
  /// An icon of the host program for the title bar, which then has a close button.
  Opt<int> dialogIcon;
  /// Takes the place of `picture` and `icon`.
  Opt<Picture> libraryPicture;
  /// Whether the background of a bitmap is left out.
  bool transparent = true;
  /// The box is centred over it; when null, over the application window.
  gui::Part owner;
};

/// Waits for the user, and gives the number of the pushed button or a `BoxAnswer`.
int showBox(const Box& box);

/// Shows a text, with ";" between its lines, over the owner (the application window) and above up
/// to five buttons ("Da", "Ne", "Kraj"). On the left is the library's bitmap if its number is above
/// 100, else the picture, else the icon (11 information, 12 question, 13 error, 14 warning). Gives
/// the number of the pushed button, 0 for Esc, 11 to 15 for F1 to F5. The public `oDlg_AlertBox`
/// holds the window.
int ALERTBOX(gui::Part owner = {}, Opt<std::string> text = {}, Opt<std::vector<Value>> buttons = {},
             Opt<Icon> icon = {}, Opt<std::string> title = {}, Opt<std::string> font = {},
             const Value& color = {}, const Value& picture = {}, Opt<int> dialogIcon = {},
             Opt<Picture> libraryPicture = {}, const Value& transparent = {});

}  // namespace kreto::messages
