#pragma once

// What the windows of the sample are made of. Positions count from the parent's lower-left corner.

#include <kreto/gui.h>

#include <functional>
#include <string>

namespace sample {

using namespace kreto;
using namespace kreto::gui;

inline constexpr double kTextHeight = 23;

/// A hidden window of a fixed size, with this much room inside.
Scoped<XbpDialog> makeWindow(const char* title, Size inside, bool inTaskBar = false);

Part addPanel(XbpWindow& parent, Point position, Size size, Color color);
Part addText(XbpWindow& parent, Point position, double width, const std::string& text);
/// The picture lies in the middle of `size`.
Part addPicture(XbpWindow& parent, Point position, Size size, Picture picture);
std::shared_ptr<XbpPushButton> addButton(XbpWindow& parent, Point position, double width,
                                         const char* caption, std::function<void()> action);

}  // namespace sample
