/*
 * Builds a modal dialog with a row of picture buttons and turns the button pressed into a number.
 * The two public functions only describe a layout: title, size, pointer and offers. `ask` creates
 * the window, gives each offer a button and waits until a handler has stored an answer. Keys are
 * translated into the same close and activate events that end the dialog otherwise, so every
 * answer comes from those handlers.
 */
#include "documents/choice_dialogs.h"

#include <vector>

#include "common/routine.h"
#include "runtime/gui/dialog.h"
#include "runtime/gui/modal.h"
#include "runtime/gui/push_button.h"
#include "runtime/system/tone.h"

namespace kreto::documents {
namespace {

using namespace gui;

constexpr char kDefaultTitle[] = "Pregled i štampa dokumenta";
// The widths follow from the buttons and gaps: three need 3 * 48 + 4 * 8 = 176 of 200, and five
// need 5 * 48 + 6 * 8 = 288 of 300. A further button needs a wider dialog.
constexpr Size kSmallDialog{200, 99};
constexpr Size kWideDialog{300, 99};
constexpr Size kButtonSize{48, 48};
constexpr double kGap = 8;
constexpr int kKeyHertz = 50;

/// By kind, from 1.
constexpr Picture kFurtherPictures[] = {Picture::BluePrinter, Picture::BarChart, Picture::Export,
                                        Picture::TextPage,    Picture::GridPage, Picture::Pdf};

// The order is part of the interface, because `ask` returns the position as its result, from 0 for
// `Exit` to 4 for `Mail`.
enum class Choice { Exit, View, Print, Further, Mail };

struct Offer {
  Choice choice;
  Opt<Picture> picture;
};

struct ChoiceDialog {
  std::string title;
  Size size;
  Pointer pointer;
  /// From left to right.
  std::vector<Offer> offers;
};

Opt<Picture> furtherPicture(const Value& kind) {
  if (kind.isNil()) return kFurtherPictures[0];
  if (!kind.isNumber()) return {};
  const Number number = kind.asNumber();
  // Fractions and numbers outside the table are turned away before the conversion to an index, so
  // 2.5, 0 and 7 give no picture, while 3 reads index 2, `Export`.
  if (number != truncate(number) || number < 1 || number > std::size(kFurtherPictures)) return {};
  return kFurtherPictures[number.toInt() - 1];
}

void handleKey(Key key, const Value&, XbpPushButton& button) {
  tone(kKeyHertz);
  if (key == Key::Esc) button.topLevel()->post(Event::Close);
  if (key == Key::Enter) button.post(Event::Activate);
}

Part addButton(XbpWindow& area, const ChoiceDialog& layout, size_t index) {
  // With a gap before each button, index 2 starts at 8 + 2 * 56 = 120.
  const double left = kGap + index * (kButtonSize.width + kGap);
  const auto button = area.add<XbpPushButton>({left, kGap}, kButtonSize);
  if (const Opt<Picture> picture = layout.offers[index].picture) {
    button->setCaption(loadPicture(*picture));
  }
  button->tabStop = true;
  // The first and last buttons bound one group, and those between belong to it.
  button->group = index == 0                          ? Group::Begin
                  : index + 1 == layout.offers.size() ? Group::End
                                                      : Group::Within;
  button->setColorBG(Color::ButtonFace);
  button->setColorFG(Color::ButtonText);
  button->setPointer(layout.pointer);
  button->on(Event::Keyboard, &handleKey);
  button->create();
  return button;
}

int ask(const ChoiceDialog& layout) {
  Opt<Choice> answer;
  const auto dialog = makeDialog(layout.title, layout.size);
  dialog->taskList = true;
  dialog->sysMenu = false;
  dialog->on(Event::Close, [&] { answer = Choice::Exit; });
  dialog->create();

  XbpWindow& area = *dialog->drawingArea();
  area.setFont("8.Arial");
  for (size_t index = 0; index < layout.offers.size(); ++index) {
    // The index is captured by value because the loop variable moves on before any button is
    // pressed. `answer` and `layout` can be captured by reference, as the modal loop ends before
    // this function returns.
    addButton(area, layout, index)->on(Event::Activate, [&, index] {
      answer = layout.offers[index].choice;
    });
  }
  // The first offer has the focus, so Enter chooses it at once.
  runModal(*dialog,
           {.focus = area.childList().front(), .until = [&] { return answer.has_value(); }});
  return static_cast<int>(answer.value_or(Choice::Exit));
}

}  // namespace

int PREGLED_STAMPA_IZLAZ(Opt<std::string> title) {
  const Routine routine;
  return ask({.title = title.value_or(kDefaultTitle),
              .size = kSmallDialog,
              .pointer = Pointer::clickable(),
              .offers = {{Choice::View, Picture::Glasses},
                         {Choice::Print, Picture::Printer},
                         {Choice::Exit, Picture::Exit}}});
}

int PREGLED_STAMPA_STAMPA_IZLAZ(Opt<std::string> title, const Value& kind) {
  const Routine routine;
  return ask({.title = title.value_or(kDefaultTitle),
              .size = kWideDialog,
              .pointer = LibraryPointer::Hand,
              .offers = {{Choice::View, Picture::Glasses},
                         {Choice::Print, Picture::Printer},
                         {Choice::Further, furtherPicture(kind)},
                         {Choice::Mail, Picture::Envelope},
                         {Choice::Exit, Picture::Exit}}});
}

}  // namespace kreto::documents
