#include "messages/box_window.h"

#include <algorithm>

#include "common/text.h"
#include "runtime/gui/desktop.h"
#include "runtime/gui/modal.h"
#include "runtime/gui/push_button.h"

namespace kreto::messages {
namespace {

using namespace gui;

/// The first of the longest ones.
std::string longestCaption(const std::vector<Value>& captions) {
  std::string longest;
  for (const Value& caption : captions) {
    if (caption.isText() && caption.asText().size() > longest.size()) longest = caption.asText();
  }
  return longest;
}

Group groupMark(size_t index, size_t count) {
  if (count == 1) return Group::None;
  if (index == 0) return Group::Begin;
  return index + 1 == count ? Group::End : Group::Within;
}

void moveToOwner(Frame& box) {
  Point position = centered(box.currentSize(), box.owner()->currentSize());
  for (Part window = box.owner(); window && window != box.parent(); window = window->parent()) {
    position = position + window->currentPos();
    if (const auto dialog = std::dynamic_pointer_cast<XbpDialog>(window)) {
      const double borders =
          dialog->currentSize().width - dialog->drawingArea()->currentSize().width;
      position = position + Point{borders / 4, borders / 4};
    }
  }
  box.setPos(position);
  // The owner may be minimised, or pushed over the edge.
  box.keepOnScreen();
}

}  // namespace

std::vector<Value> usableCaptions(std::vector<Value> captions, std::string_view argument) {
  if (captions.size() > kMaxButtons) captions.resize(kMaxButtons);
  if (longestCaption(captions).empty()) {
    fail(std::string(argument) + ", the button captions, must hold a text that is not empty");
  }
  return captions;
}

BoxWindow::BoxWindow(BoxDesign design)
    : design_(std::move(design)),
      dialog_(makePart<XbpDialog>(
          {.owner = design_.owner && design_.owner->isCreated() ? design_.owner : appWindow(),
           .size = {100, 100},
           .visible = false})),
      space_(dialog_->drawingArea()->lockPS()) {
  createDialog();
  const std::vector<std::string> lines = boxLines(design_.text);
  const BoxLayout layout(measure(lines), design_.buttonRules);
  fit(layout.wantedArea());

  const Size area = dialog_->drawingArea()->currentSize();
  addText(lines, layout.lines(area));
  if (design_.picture) addPicture(layout.picture(area));
  for (size_t index = 0; const ButtonPlace& place : layout.buttons(area)) addButton(index++, place);
}

void BoxWindow::run() {
  runModal(*dialog_, {.focus = firstButton_, .until = [this] { return finished_; }});
}

void BoxWindow::createDialog() {
  dialog_->setTitle(design_.title);
  dialog_->taskList = true;
  dialog_->border = Border::Thin;
  dialog_->icon = design_.dialogIcon;
  dialog_->sysMenu = design_.dialogIcon.has_value();
  dialog_->minButton = dialog_->maxButton = false;
  dialog_->on(Event::Close, [this] { finished_ = true; });
  dialog_->drawingArea()->setFont(design_.areaFont);
  if (design_.background) dialog_->drawingArea()->setColorBG(*design_.background);
  dialog_->create();
}

BoxContent BoxWindow::measure(const std::vector<std::string>& lines) {
  const std::string caption = longestCaption(design_.captions);
  space_->setFont(FontStyle::parse(design_.areaFont));
  BoxContent content{.caption = space_->textBox(caption).size(), .captionLength = caption.size()};
  for (const Value& each : design_.captions) {
    content.buttons.push_back(each.isText() ? ButtonKind::Text : ButtonKind::Picture);
  }
  if (design_.picture) content.picture = design_.pictureSize;

  space_->setFont(FontStyle::parse(design_.textFont));
  for (const std::string& line : lines) content.lines.push_back(space_->textBox(line).size());
  return content;
}

void BoxWindow::fit(Size wantedArea) {
  const Size wanted = dialog_->frameSizeFor(wantedArea);
  const Size screen = appDesktop()->currentSize();
  dialog_->setSize({std::min(wanted.width, screen.width), std::min(wanted.height, screen.height)});
  moveToOwner(*dialog_);
}

void BoxWindow::addText(const std::vector<std::string>& lines, const std::vector<Point>& starts) {
  space_->setColor(design_.textColor);
  const int drawing = space_->record([&] {
    for (size_t i = 0; i < starts.size(); ++i) space_->drawText(starts[i], lines[i]);
  });
  dialog_->drawingArea()->on(Event::Paint, [this, drawing] { space_->replay(drawing); });
  dialog_->drawingArea()->setText(join(lines, kCrLf));
}

void BoxWindow::addPicture(Point position) {
  const Part parent = design_.pictureInFront ? Part(dialog_) : Part(dialog_->drawingArea());
  const auto element = parent->add<XbpStatic>(position, design_.pictureSize);
  const bool isIcon = std::dynamic_pointer_cast<XbpIcon>(design_.picture) != nullptr;
  element->type = isIcon ? StaticType::Icon : StaticType::Bitmap;
  element->setCaption(design_.picture);
  element->create();
}

void BoxWindow::addButton(size_t index, const ButtonPlace& place) {
  const int number = static_cast<int>(index) + 1;
  const auto button = dialog_->drawingArea()->add<XbpPushButton>(place.position, place.size);
  button->setCaption(design_.captions[index]);
  button->cargo = number;
  button->tabStop = button->preSelect = true;
  button->group = groupMark(index, design_.captions.size());
  button->setPointer(design_.pointer);
  if (design_.captionFont) button->setFont(*design_.captionFont);
  button->on(Event::Activate, [this, number] {
    design_.onButton(number);
    finished_ = true;
  });
  button->on(Event::Keyboard, [this, &self = *button](Key key) {
    if (key == Key::Enter) {
      self.post(Event::Activate);
    } else if (key == Key::Esc || (design_.onKey && design_.onKey(key))) {
      dialog_->post(Event::Close);
    }
  });
  button->create();
  if (!firstButton_) firstButton_ = button;
}

}  // namespace kreto::messages
