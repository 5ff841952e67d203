/*
 * Asks the user about a report and routes the answer to a viewer or to the port. `STAMPA_1`
 * returns only whether to go on; the choice between viewing and printing travels to `UPUTSTVO` in
 * the public variable `STAMPA`. `UPUTSTVO` and `D_STAMPA` print through `printOrShow`, while
 * `STAMPAJGA` calls `printRaw` itself and on a refusal does not show the file.
 */
#include "documents/report_questions.h"

#include "common/memory_variables.h"
#include "common/routine.h"
#include "documents/configured_viewer.h"
#include "documents/raw_print.h"
#include "documents/report_file.h"
#include "documents/viewer.h"
#include "messages/message_box.h"
#include "messages/short_boxes.h"
#include "runtime/gui/desktop.h"
#include "runtime/gui/focus.h"
#include "runtime/system/keyboard.h"

namespace kreto::documents {
namespace {

using messages::showBox;

constexpr char kAnswerVariable[] = "STAMPA";
constexpr char kForbidden[] = "Zabranjena je štampa na matričnom printeru";
constexpr char kForbiddenTitle[] = "Konfiguracija programa";
constexpr int kYes = 1;

/// Whether the file was sent to the port.
bool printOrShow(const std::string& file) {
  const RawPrint outcome = printRaw(file);
  if (outcome == RawPrint::Forbidden) {
    messages::C_GRESKA(kForbidden, kForbiddenTitle);
    LISTAJ(file);
  }
  // Showing the file instead still gives false. `Failed` needs no box here, because `printRaw` has
  // already told the user.
  return outcome == RawPrint::Sent;
}

void returnToProgram() {
  // Keys typed ahead are dropped first, so that they do not act in the main window once it has the
  // focus.
  clearTypeAhead();
  gui::setAppFocus(gui::appWindow());
}

}  // namespace

void UPUTSTVO(Opt<std::string> title, Opt<std::string> file) {
  const Routine routine;
  const std::string path = file.value_or(sharedReportFile());
  // False means leaving. The variable then holds "NE" just as for viewing, so it may be read only
  // after true.
  if (STAMPA_1(title.value_or("UPUTSTVO"))) {
    if (memvar::get(kAnswerVariable) == "NE") {
      LISTAJ(path);
    } else {
      printOrShow(path);
    }
  }
  returnToProgram();
}

bool STAMPA_1(Opt<std::string> title, Opt<std::string> text, Opt<Number> mode) {
  const Routine routine;
  enum { kView = 1, kPrint, kLeave };
  // Set before the test of `mode`, so that a `mode` of 0 returns with "NE", which `UPUTSTVO` reads
  // as viewing.
  memvar::setPublic(kAnswerVariable, "NE");
  // An omitted `mode` does not equal 0, so the question is asked.
  if (mode == 0) return true;

  int answer;
  // An answer above the three buttons repeats the question. One below them, such as 0, would end
  // the loop and count as leaving, with "NE" in the variable and false as the result.
  do {
    answer = showBox({.text = text.value_or("Pregled i štampa dokumenta"),
                      .buttons = {"Vidi", "Štampaj", "Izlaz"},
                      .title = title.value_or("Pregled i štampa"),
                      .libraryPicture = Picture::LargePrinter});
  } while (answer > kLeave);
  memvar::assign(kAnswerVariable, answer == kPrint ? "DA" : "NE");
  clearTypeAhead();
  return answer == kView || answer == kPrint;
}

bool D_STAMPA(Opt<std::string> file, Opt<std::string> title, Opt<std::string> text) {
  const Routine routine;
  const int answer = showBox({.text = text.value_or("Direktna štampa na;PRN matrični printer"),
                              .buttons = {"   Da   ", "   Ne   "},
                              .title = title.value_or("Štampa dokumenta"),
                              .libraryPicture = Picture::BluePrinter});
  if (answer == kYes) return printOrShow(file.value_or(sharedReportFile()));
  returnToProgram();
  return false;
}

void STAMPAJGA(Opt<std::string> file) {
  const Routine routine;
  const gui::Part owner = memvar::find("obj").objectOf<gui::XbpWindow>();
  // Without a window in `obj` the box gets 0 as its owner.
  const SystemBox::Answer answer =
      showSystemBox({.text = "Štampa sa direktnim izlazom\r\nna paralelni LPT1 printer port\r\n ",
                     .title = "ŠTAMPA",
                     .buttons = SystemBox::Buttons::YesNo,
                     .owner = owner ? owner->topLevel()->getHWND() : 0});
  // Nothing is sent unless the answer is Yes. Only `Forbidden` needs a box here, as `printRaw`
  // reports the other outcomes.
  if (answer == SystemBox::Answer::Yes &&
      printRaw(file.value_or(sharedReportFile())) == RawPrint::Forbidden) {
    showSystemBox({.text = kForbidden, .title = kForbiddenTitle, .icon = SystemBox::Icon::Stop});
  }
  clearTypeAhead();
}

void UPUTSTVO1(Opt<std::string> text, Opt<std::string> file, Opt<std::string> viewer) {
  const Routine routine;
  const int answer = showBox({.text = text.value_or("Naziv Tekst Dokumenta"),
                              .buttons = {"  Da ", "  Ne  "},
                              .title = "Pregled teksta:",
                              .libraryPicture = Picture::Glasses});
  if (answer != kYes) return;

  const std::string path = file.value_or(sharedReportFile());
  if (requireDocument(path)) {
    // The beginning is compared with its case: "INTERNI EDITOR" leads to `VIDIGA`, "interni" to
    // Notepad.
    if (!viewer || viewer->starts_with("INTERNI")) {
      VIDIGA(path);
    } else {
      showInProgram("NOTEPAD.EXE", path, /*wait=*/true);
    }
  }
  returnToProgram();
}

}  // namespace kreto::documents
