/*
 * Shows a modal window of radio buttons for one configuration value and saves the outcome. Each
 * public function describes its window in a `ChoiceDialog` and hands it to `chooseAndSave`, which
 * loads the configuration, lets `ask` run the window and passes the answer to `saveChoice`.
 * Closing without the confirm button also ends in a save, then of the value that was there before.
 */
#include "settings/choice_dialogs.h"

#include "common/memory_variables.h"
#include "common/routine.h"
#include "common/text.h"
#include "documents/list_program.h"
#include "messages/short_boxes.h"
#include "runtime/gui/radio_button.h"
#include "runtime/gui/static.h"
#include "settings/choice_frame.h"
#include "settings/configuration.h"
#include "settings/typed_access.h"

namespace kreto::settings {
namespace {

using namespace gui;

constexpr double kTopChoice = 100;
// The choices stand at heights 100, 70, 40 and 10; a fifth would come to 100 - 30 * 4 = -20, below
// the edge of the group box.
constexpr double kChoiceSpacing = 30;

struct Choice {
  const char* caption;
  const char* value;
  /// The memory variable that holds its radio button.
  const char* variable;
  /// Follows the notice when the user selects it.
  void (*afterNotice)() = nullptr;
};

struct ChoiceDialog {
  /// The configuration value that it sets.
  const char* setting;
  const char* title;
  Size size;
  const char* heading;
  Point boxPosition;
  Size boxSize;
  double choiceWidth;
  std::vector<Choice> choices;
  const char* noticeTitle;
  /// Its font is that of the choices too.
  ChoiceFrame::Button confirm;
};

using RadioButtons = std::vector<std::shared_ptr<XbpRadioButton>>;

// The buttons come back in the order of `dialog.choices`, and `ask` relies on that to pair them by
// index.
RadioButtons addChoices(XbpDialog& window, const ChoiceDialog& dialog) {
  const auto box = window.add<XbpStatic>(dialog.boxPosition, dialog.boxSize);
  box->type = StaticType::GroupBox;
  box->setCaption(dialog.heading);
  if (dialog.confirm.font) box->setFont(dialog.confirm.font);
  box->create();

  RadioButtons buttons;
  for (const Choice& choice : dialog.choices) {
    const double y = kTopChoice - kChoiceSpacing * static_cast<double>(buttons.size());
    const auto button = box->add<XbpRadioButton>({20, y}, {dialog.choiceWidth, 20});
    button->setText(choice.caption);
    button->tabStop = true;
    button->group = Group::Within;
    button->setPointer(Pointer::clickable());
    // The handler keeps references into `dialog`, so the description must outlive the window. It
    // does: it is a temporary in the call of `chooseAndSave`, which ends only after `ask` has
    // returned.
    button->on(Event::Selected, [&dialog, &choice] {
      messages::C_PROCITAJ(choice.caption, dialog.noticeTitle);
      if (choice.afterNotice) choice.afterNotice();
    });
    button->create();
    memvar::assign(choice.variable, button);
    buttons.push_back(button);
  }
  return buttons;
}

Value ask(const ChoiceDialog& dialog, Value value) {
  ChoiceFrame frame(dialog.title, dialog.size, ChoiceFrame::CloseBox::No);
  const RadioButtons buttons = addChoices(frame.window(), dialog);
  for (size_t i = 0; i < buttons.size(); ++i) {
    // A value that is no text, or matches no choice, leaves all buttons unselected and is returned
    // as it came unless the user picks one. A match is replaced by the choice's own spelling,
    // since the comparison is not exact.
    if (!value.isText() || compareNonExact(value.asText(), dialog.choices[i].value) != 0) continue;
    buttons[i]->setSelection(true);
    value = dialog.choices[i].value;
  }

  // Selecting a button only shows its notice; `value` changes here, on confirmation, while the
  // buttons still exist.
  frame.run(dialog.confirm, [&] {
    Array states;
    for (size_t i = 0; i < buttons.size(); ++i) {
      states.add(buttons[i]->selection());
      if (buttons[i]->selection()) value = dialog.choices[i].value;
    }
    // One logical per choice: with the third of four selected, false, false, true, false.
    memvar::assign("aTacka", states);
  });
  return value;
}

// The load must come first, because `saveChoice` writes all the configuration variables back and
// not just this one.
void chooseAndSave(const ChoiceDialog& dialog) {
  const ReportOnce once;
  CFG_PROCITAJ_PARAMETRE();
  saveChoice(dialog.setting, ask(dialog, memvar::get(dialog.setting)));
}

}  // namespace

int CFG_EDITOR_CHECKBOX() {
  const Routine routine;
  chooseAndSave({
      .setting = "CFG_EDITOR",
      .title = "IZBOR PREGLEDNIKA ZA TXT DOKUMENTA",
      .size = {320, 320},
      .heading = "Preglednik za tekst dokumente",
      .boxPosition = {15, 70},
      .boxSize = {274, 150},
      .choiceWidth = 230,
      .choices = {{"LIST.EXE svaki preimenovani editor", "LIST", "oRadio3", documents::LIST_INI},
                  {"WORDPAD.EXE stari Win editor", "WORDPAD", "oRadio4"},
                  {"NOTEPAD.EXE default Win editor", "NOTEPAD", "oRadio5"},
                  {"INTERNI editor iz ovog programa", "INTERNI", "oRadio6"}},
      .noticeTitle = "Izabrani editor:",
      .confirm = {" POTVRDI ", {110, 10}, {100, 50}, "11.Archivo Narrow"},
  });
  return 0;
}

int CFG_PRINTER_CHECKBOX() {
  const Routine routine;
  chooseAndSave({
      .setting = "CFG_STAMPAC",
      .title = "IZBOR PRINTERA",
      .size = {240, 240},
      .heading = "Printer za štampu dokumenata",
      .boxPosition = {0, 40},
      .boxSize = {224, 150},
      .choiceWidth = 190,
      .choices = {{"Windows printer USB,PDF,LPT,LAN", "WIN", "oRadio1"},
                  {"DOS printer paralelni na LPT1 portu", "DOS", "oRadio2"}},
      .noticeTitle = "Izabrani Printer:",
      .confirm = {" Potvrdi ", {160, 10}, {60, 30}},
  });
  return 0;
}

}  // namespace kreto::settings
