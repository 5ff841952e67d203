/*
 * Lets the user pick the archive drive from a list that shows free space, and saves its letter.
 * `CFG_ZIPDRAJV_CHECKBOX` loads the configuration, calls `GLAVNICFG_ZIPDRAJV` for the dialog and
 * saves what it returns. During the dialog `choice` follows the list, and the button at the top
 * repeats its first letter.
 */
#include "settings/drive_dialog.h"

#include "common/display_picture.h"
#include "common/memory_variables.h"
#include "common/routine.h"
#include "messages/reports.h"
#include "runtime/gui/combo_box.h"
#include "runtime/gui/focus.h"
#include "runtime/system/drives.h"
#include "settings/choice_frame.h"
#include "settings/configuration.h"
#include "settings/typed_access.h"

namespace kreto::settings {
namespace {

using namespace gui;

constexpr char kSetting[] = "CFG_ZIPDRAJV";
constexpr char kButtonFont[] = "11.Arial Bold";
constexpr double kGigabyte = 1024.0 * 1024 * 1024;

// An empty text gives an empty text, as `substr` at position 0 is valid there.
std::string letterOf(const std::string& choice) { return choice.substr(0, 1); }

std::string activeDriveCaption(const std::string& choice) {
  return "Aktivni arhivski drajv je: " + letterOf(choice);
}

std::string freeSpaceText(const Drive& drive) {
  // A drive that reports no size is listed by its root alone. Otherwise 53,687,091,200 free bytes
  // show as 50.00 GB.
  if (drive.totalBytes == 0) return "";
  return "slobodno " + transform(static_cast<double>(drive.freeBytes) / kGigabyte, "9,999,999.99") +
         "  GB";
}

void showHint() {
  messages::C__PORUKA(
      "Izaberite sa liste željeni drajv;i kliknite na dugme POTVRDI;"
      "ili izađite iz liste sa Esc i Cancel",
      "OK", {}, "G1");
}

// The entry field starts with the entry of the active drive, or with `active` itself if there is
// none.
std::shared_ptr<XbpComboBox> addDriveList(XbpDialog& window, const std::string& active) {
  const auto list = window.add<XbpComboBox>({10, 50}, {275, 320});
  list->tabStop = true;
  list->setFont("12.Consolas Bold");
  list->create();

  Array roots;
  Array entries;
  std::string shown = active;
  for (const Drive& drive : logicalDrives()) {
    const std::string entry = drive.root + " " + freeSpaceText(drive);
    memvar::assign("slo", drive.root);
    memvar::assign("txt", freeSpaceText(drive));
    roots.add(drive.root);
    entries.add(entry);
    list->addItem(entry);
    // Only the first characters are compared, and case counts: a stored "E" finds the entry whose
    // root begins with "E", but "e" does not.
    if (letterOf(drive.root) == letterOf(active)) shown = entry;
  }
  list->setText(shown);
  memvar::assign("CFG_slovo", active);
  memvar::assign("aDrives", roots);
  memvar::assign("aTxt", entries);
  memvar::assign("CFG_txt", shown);
  return list;
}

}  // namespace

void CFG_ZIPDRAJV_CHECKBOX() {
  const Routine routine;
  const ReportOnce once;
  CFG_PROCITAJ_PARAMETRE();
  saveChoice(kSetting, GLAVNICFG_ZIPDRAJV(NIL, memvar::get<Opt<std::string>>(kSetting)));
}

std::string GLAVNICFG_ZIPDRAJV(const Value&, Opt<std::string> drive) {
  const Routine routine;
  // "C" stands in only for an absent value; an empty text stays empty. `choice` starts as this
  // value and later holds a whole list entry, which is why the return takes its first letter.
  std::string choice = drive.value_or("C");
  memvar::declarePrivate("cIzbor", choice);
  memvar::assign("oFocus", appFocus());

  ChoiceFrame frame("IZBOR ARHIVSKOG DRAJVA", {310, 440}, ChoiceFrame::CloseBox::Yes);
  frame.window().setFont("10.Consolas");
  const auto activeButton =
      frame.addButton({activeDriveCaption(choice), {10, 370}, {275, 30}, kButtonFont}, showHint);
  memvar::setPublic("oBtn1", activeButton);
  // Asking a network drive for its space can take a while.
  frame.window().show();

  const auto list = addDriveList(frame.window(), choice);
  // Runs on each selection in the list and again on confirmation. The second run picks up text
  // that was typed into the field without selecting an entry; after Esc such text is not taken.
  const auto takeEntryField = [&] {
    choice = list->text();
    memvar::assign("cIzbor", choice);
    memvar::assign("CFG_txt", choice);
    activeButton->setCaption(activeDriveCaption(choice));
  };
  list->on(Event::ItemSelected, takeEntryField);
  frame.run({" POTVRDI ", {96, 5}, {90, 40}, kButtonFont}, takeEntryField);
  return letterOf(choice);
}

}  // namespace kreto::settings
