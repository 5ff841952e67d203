/*
 * Shows, explains and edits the three VAT rates. The public variables carry the state:
 * `UCITAJ___STOPE` fills them from the settings file, `loadedRate` turns them into text, and after
 * an edit `saveRates` stores the entries and checks what was loaded back. The edit dialog ends
 * through one flag, `finished`, which its controls set by reference. Labels, rows and entries go
 * by the index of `kVatRates`, so their orders must stay the same.
 */
#include "settings/vat_dialogs.h"

#include "common/memory_variables.h"
#include "common/routine.h"
#include "common/text.h"
#include "messages/message_box.h"
#include "messages/reports.h"
#include "runtime/gui/dialog.h"
#include "runtime/gui/edit.h"
#include "runtime/gui/modal.h"
#include "runtime/gui/push_button.h"
#include "settings/typed_access.h"
#include "settings/vat_rates.h"

namespace kreto::settings {
namespace {

using namespace gui;

constexpr char kGuide[] =
    "DA BI PROGRAM ISPRAVNO RADIO   ;"
    "MORAJU BITI UPISANE PDV STOPE  ;"
    "______________________________;"
    " ;"
    "Izračunavanja PDV, PDV osnovica;"
    "i drugih iznosa, kao i upis PDV;"
    "osnovica i iznosa u PDV knjigu,;"
    "program će obavljati na osnovu;"
    "ovde upisanih PDV stopa.;"
    " ;"
    "Automatsko kontiranje i formiranje;"
    "analitičkih konta po stopama PDV;"
    "vrši se prema upisanim stopama.;"
    " ;"
    "Ako su ove PDV stope neispravne;"
    "PDV evidencija i konta, kao i;"
    "automatsko kontiranje i knjiženje;"
    "neće biti ispravni.;"
    " ";

constexpr char kLabelFont[] = "11.Archivo Narrow Bold";
constexpr char kEntryFont[] = "13.Archivo Narrow Bold";
constexpr int kRowSpacing = 30;
// The rows lie at y 120, 90 and 60, since y grows upwards and each index takes off one spacing;
// the buttons below them end at 42.
constexpr int kTopRow = 4 * kRowSpacing;
constexpr int kEntryLength = 4;

// In the order of `kVatRates`.
constexpr const char* kBoxLabels[] = {
    "PDV STOPA OPŠTA   = ", "PDV STOPA POSEBNA = ", "PDV STOPA DODATNA = "};
constexpr const char* kEntryLabels[] = {"PDV Stopa opšta %", "PDV stopa posebna %",
                                        "PDV stopa dodatna %"};

// Empty when the settings file could not be read.
std::string loadedRate(size_t index) {
  const Value rate = memvar::get(kVatRates[index].name);
  return rate.isNil() ? "" : toText(rate);
}

Part addRateRow(XbpWindow& area, size_t index, bool& finished) {
  const double y = kTopRow - kRowSpacing * static_cast<double>(index);
  const auto label = area.add<XbpSle>({7, y}, {159, 22});
  label->setEditable(false);
  label->setFont(kLabelFont);
  label->setText(kEntryLabels[index]);
  label->create();

  const auto entry = area.add<XbpSle>({168, y}, {48, 22});
  entry->bufferLength = kEntryLength;
  entry->tabStop = true;
  // The group begins at the first entry and ends at OK, so the entries and both buttons form one
  // group.
  entry->group = index == 0 ? Group::Begin : Group::Within;
  entry->setFont(kEntryFont);
  entry->setText(loadedRate(index));
  // Each key assigns the flag, so a key other than Esc sets it to false. Enter does not end the
  // dialog from an entry, only from a button.
  entry->on(Event::Keyboard, [&finished](Key key) { finished = key == Key::Esc; });
  entry->create();
  return entry;
}

Part addButton(XbpWindow& area, const char* caption, double x, Group group, bool& finished) {
  const auto button = area.add<XbpPushButton>({x, 2}, {60, 40});
  button->setCaption(caption);
  button->tabStop = true;
  button->group = group;
  button->preSelect = true;
  button->setFont(kLabelFont);
  button->on(Event::Keyboard,
             [&finished](Key key) { finished = key == Key::Enter || key == Key::Esc; });
  button->create();
  return button;
}

// Needs three entries in the order of `kVatRates`. `UPISI___STOPE` reloads the variables from the
// file, so one that differs from its entry betrays a failed write: with 18.5 entered, a stored 18
// passes, but an old 20 is reported.
void saveRates(const std::vector<Part>& entries) {
  const ReportOnce once;
  const auto entered = [&](size_t index) { return Number::parse(entries[index]->text()); };
  UPISI___STOPE(entered(0), entered(1), entered(2));
  for (size_t i = 0; i < kVatRates.size(); ++i) {
    const Value stored = memvar::get(kVatRates[i].name);
    // A NIL has had its error box on loading and is passed over. One report is enough, as it
    // concerns the file and not a single rate.
    if (stored.isNumber() && stored != truncate(entered(i))) return reportUnsavedSettings();
  }
}

}  // namespace

void KONTROLISI___STOPE() {
  const Routine routine;
  if (supplyMissingVatRates()) ZADAJ___STOPE();
}

void VIDI___STOPE() {
  const Routine routine;
  constexpr int kGuideButton = 2;
  // Has to come before the lines are built, because `loadedRate` reads the variables and not the
  // file.
  UCITAJ___STOPE();
  std::vector<std::string> lines = {"Program trenutno radi sa:", " "};
  for (size_t i = 0; i < kVatRates.size(); ++i)
    lines.push_back(kBoxLabels[i] + loadedRate(i) + " %");

  const int answer = messages::showBox({.text = join(lines, ";"),
                                        .buttons = {"Nastavi", "Uputstvo"},
                                        .icon = Icon::Question,
                                        .title = "PDV STOPE OPŠTA I POSEBNA",
                                        .font = "C",
                                        .color = "B"});
  if (answer == kGuideButton) PDV_STOPE_PROPIS();
}

void PDV_STOPE_PROPIS() {
  const Routine routine;
  messages::C__PROCITAJ(kGuide, "PDV STOPE", loadPicture(Picture::StopSign), "H", "R");
}

void ZADAJ___STOPE() {
  const Routine routine;
  // Spans the load and the save, so a settings file that fails in both is not reported for each
  // key.
  const ReportOnce once;
  UCITAJ___STOPE();
  memvar::assign("razmak", kRowSpacing);
  memvar::assign("cfont", kLabelFont);
  memvar::assign("gfont", kEntryFont);

  bool finished = false;
  const auto dialog = makeDialog("PDV STOPE sa kojima program radi", {240, 190});
  dialog->minButton = dialog->maxButton = false;
  dialog->on(Event::Close, [] { postAppEvent({Event::Close}); });
  dialog->create();

  XbpWindow& area = *dialog->drawingArea();
  std::vector<Part> entries;
  for (size_t i = 0; i < kVatRates.size(); ++i) entries.push_back(addRateRow(area, i, finished));
  // Help is added before OK, though it stands to the right of it, because OK closes the group.
  addButton(area, " Help ", 68, Group::Within, finished)->on(Event::Activate, PDV_STOPE_PROPIS);
  addButton(area, " OK ", 7, Group::End, finished)->on(Event::Activate, [&] { finished = true; });

  // The entries are read after the loop has ended, so the dialog and its controls must still exist
  // then.
  runModal(*dialog, {.focus = entries.front(), .until = [&] { return finished; }});
  saveRates(entries);
}

}  // namespace kreto::settings
