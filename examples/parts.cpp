/*
 * Makes the windows, panels, texts, pictures and buttons that the sample's windows consist of.
 * Each function sets what a part needs and then creates it, so callers get a finished part that
 * they can fill or change.
 */
#include "parts.h"

namespace sample {

Scoped<XbpDialog> makeWindow(const char* title, Size inside, bool inTaskBar) {
  Scoped<XbpDialog> window = makeDialog(title, inside);
  window->border = Border::DialogFrame;
  window->taskList = window->minButton = inTaskBar;
  window->maxButton = false;
  window->icon = static_cast<int>(LibraryIcon::Ledger);
  // The frame's size follows from the border and the space wanted inside, so the border is set
  // first. Centering comes next because it needs the final size.
  window->setSize(window->frameSizeFor(inside));
  window->setPos(centeredOnDesktop(window->currentSize()));
  window->setFont("10.Arial");
  window->create();
  return window;
}

Part addPanel(XbpWindow& parent, Point position, Size size, Color color) {
  const auto panel = parent.add<XbpIWindow>(position, size);
  panel->setColorBG(color);
  panel->create();
  return panel;
}

Part addText(XbpWindow& parent, Point position, double width, const std::string& text) {
  // As high as an entry of the customer form, so a label and its entry at the same `y` line up.
  const auto label = parent.add<XbpStatic>(position, {width, kTextHeight});
  label->centerVertically = true;
  label->setCaption(text);
  label->create();
  return label;
}

Part addPicture(XbpWindow& parent, Point position, Size size, Picture picture) {
  const auto frame = parent.add<XbpStatic>(position, size);
  // Set before the caption, which here is a picture and not a text.
  frame->type = StaticType::Bitmap;
  frame->setCaption(loadPicture(picture));
  frame->create();
  return frame;
}

std::shared_ptr<XbpPushButton> addButton(XbpWindow& parent, Point position, double width,
                                         const char* caption, std::function<void()> action) {
  constexpr double kHeight = 30;
  const auto button = parent.add<XbpPushButton>(position, {width, kHeight});
  button->setCaption(caption);
  button->tabStop = button->preSelect = true;
  // The button keeps the action, so whatever it refers to must live as long as the button can be
  // pressed.
  button->on(Event::Activate, std::move(action));
  button->create();
  return button;
}

}  // namespace sample
