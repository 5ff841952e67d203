/*
 * Builds a small modal dialog with one entry field and waits for a decision. The buttons, Enter,
 * Esc and closing the window all go through `leave`, which records the decision and thereby ends
 * the modal loop. The typed text is read only afterwards, while the entry still exists.
 */
#include "environment/access_dialog.h"

#include "common/memory_variables.h"
#include "common/text.h"
#include "runtime/gui/dialog.h"
#include "runtime/gui/edit.h"
#include "runtime/gui/modal.h"
#include "runtime/gui/push_button.h"
#include "runtime/gui/static.h"

namespace kreto::environment {
namespace {

using namespace gui;

constexpr Size kDialogSize{240, 190};
constexpr Size kButtonSize{100, 40};
constexpr Color kEntryBackground = rgb(128, 255, 255);
constexpr int kLongestCode = 20;

void addPrompt(XbpWindow& area, const std::string& text) {
  const auto picture = area.add<XbpStatic>({7, 110}, {});
  picture->type = StaticType::Bitmap;
  picture->autoSize = true;
  picture->setCaption(loadPicture(Picture::Keys));
  picture->create();

  const auto prompt = area.add<XbpStatic>({44, 105}, {168, 40});
  prompt->setCaption(text);
  prompt->setColorFG(Color::Pink);
  prompt->create();
}

// The group marks follow the order of creation: the entry begins the group, the confirming button
// lies within it and the cancelling one ends it. All settings are made before `create()`.
void createControl(XbpWindow& control, Group group) {
  control.tabStop = true;
  control.group = group;
  control.setPointer(Pointer::clickable());
  control.create();
}

std::shared_ptr<XbpSle> addEntry(XbpWindow& area, bool hidden) {
  const auto entry = area.add<XbpSle>({7, 70}, {208, 22});
  // Limits what can be typed to 20 characters, so a longer code could not be entered.
  entry->bufferLength = kLongestCode;
  entry->unReadable = hidden;
  entry->setFont("10.Courier Bold");
  entry->setColorBG(kEntryBackground);
  createControl(*entry, Group::Begin);
  return entry;
}

Part addButton(XbpWindow& area, Point position, const std::string& caption, Group group) {
  const auto button = area.add<XbpPushButton>(position, kButtonSize);
  button->setCaption(caption);
  createControl(*button, group);
  return button;
}

}  // namespace

Opt<std::string> askForAccessCode(const AccessQuestion& question) {
  // Empty while the dialog is open, then true or false. A plain bool could not tell a cancelled
  // dialog from one still waiting.
  Opt<bool> confirmed;
  // Without a `Routine` here the variable belongs to the caller's and outlives this function. It
  // starts as false, so it is defined before any decision.
  memvar::declarePrivate("ExitType", false);
  // The handlers hold references to locals of this function, which is possible because `runModal`
  // returns only after the decision, before those locals end.
  const auto leave = [&](bool confirming) {
    confirmed = confirming;
    memvar::assign("ExitType", confirming);
  };
  const auto onKey = [&](Key key) {
    if (key == Key::Enter || key == Key::Esc) leave(key == Key::Enter);
  };

  const auto dialog = makeDialog(question.title, kDialogSize);
  dialog->setFont("11.Archivo Narrow Bold");
  dialog->on(Event::Close, [&] { leave(false); });
  dialog->on(Event::Keyboard, onKey);
  dialog->create();

  XbpWindow& area = *dialog->drawingArea();
  addPrompt(area, question.prompt);
  const auto entry = addEntry(area, question.hidden);
  // The entry has the focus at the start, so Enter and Esc pressed while typing must be handled
  // here as well as in the dialog.
  entry->on(Event::Keyboard, onKey);
  addButton(area, {7, 7}, question.confirmCaption, Group::Within)->on(Event::Activate, [&] {
    leave(true);
  });
  addButton(area, {114, 7}, question.cancelCaption, Group::End)->on(Event::Activate, [&] {
    leave(false);
  });

  runModal(*dialog, {.focus = entry, .until = [&] { return confirmed.has_value(); }});
  // Confirming an empty entry gives an empty string, not an absent one, so the caller can tell it
  // from cancelling.
  return confirmed == true ? Opt<std::string>(trim(entry->editBuffer())) : std::nullopt;
}

}  // namespace kreto::environment
