/*
 * Picks a viewer by the configured name and shows a text file in it. `LISTAJ` checks the file,
 * reads the setting and hands over to an outside program or to `VIDIGA`. The helpers fall back to
 * `VIDIGA` after a message when the program is absent, does not start or cannot take the file
 * name.
 */
#include "documents/configured_viewer.h"

#include "common/memory_variables.h"
#include "common/routine.h"
#include "common/text.h"
#include "documents/list_program.h"
#include "documents/report_file.h"
#include "documents/viewer.h"
#include "environment/program_facts.h"
#include "messages/short_boxes.h"
#include "runtime/system/files.h"
#include "runtime/system/process.h"
#include "runtime/system/system_box.h"
#include "settings/typed_access.h"

namespace kreto::documents {
namespace {

constexpr char kNotepad[] = "C:\\WINDOWS\\NOTEPAD.EXE";
constexpr char kWordPad[] = "C:\\WINDOWS\\WRITE.EXE";
constexpr size_t kLongestTitle = 50;

std::string chosenViewer() {
  const Value setting = settings::INI_READ("C", "Ledranov_CFG", "CFG_EDITOR");
  const std::string viewer = setting.isEmpty() ? "NOTEPAD" : setting.asText();
  // The name actually used, including the default, is also put into the memory variable, and this
  // is renewed on each call.
  memvar::assign("CFG_EDITOR", viewer);
  return viewer;
}

void showInOutsideViewer(const std::string& program, const std::string& file, bool wait) {
  if (fileExists(program)) return showInProgram(program, file, wait);
  showSystemBox({.text = program, .title = "Nema fajla:"});
  VIDIGA(file);
}

void showInWordPad(const std::string& file, bool wait) {
  // The name is checked before the program is looked for, so a path with a space goes to `VIDIGA`
  // even when the program is there.
  if (!contains(file, " ")) return showInOutsideViewer(kWordPad, file, wait);
  showSystemBox({.text = "U nazivu tekst fajla ima nedozvoljenih blanko karaktera\r" + file,
                 .title = "STOP WORDPAD EDITOR",
                 .icon = SystemBox::Icon::Stop});
  VIDIGA(file);
}

}  // namespace

void LISTAJ(Opt<std::string> file, const Value&, Opt<bool> noWait) {
  const Routine routine;
  const std::string path = upper(file.value_or(userReportFile()));
  if (!fileExists(path)) {
    // The title is the bare file name, cut to 50 characters before it is trimmed.
    showSystemBox({.text = "Nije nađen tekst fajl:\r" + path,
                   .title = lower(trim(fileNameOf(path).substr(0, kLongestTitle))),
                   .icon = SystemBox::Icon::Stop});
    return;
  }

  // A missing `noWait` counts as true, so the caller goes on at once.
  const bool wait = !noWait.value_or(true);
  const std::string viewer = chosenViewer();
  if (viewer == "LIST") {
    // Without LIST.EXE in the program folder Notepad is tried, and if that is absent too,
    // `showInOutsideViewer` ends in `VIDIGA`.
    showInOutsideViewer(fileExists(listProgramPath()) ? listProgramPath() : kNotepad, path, wait);
  } else if (viewer == "WORDPAD") {
    showInWordPad(path, wait);
  } else if (viewer == "NOTEPAD") {
    showInOutsideViewer(kNotepad, path, wait);
  } else if (viewer == "INTERNI") {
    VIDIGA(path);
  }
}

void XLISTAJ(Opt<std::string> file) {
  const Routine routine;
  LISTAJ(file.value_or(environment::inProgramFolder("T.TXT")));
}

void showInProgram(const std::string& program, const std::string& file, bool wait) {
  // `attempt` turns a failed start into a value that can be tested. The quoting keeps a path with
  // spaces together as one argument.
  const Opt<Error> refusal = attempt(
      [&] { startProgram({.program = program, .parameters = quoteArgument(file), .wait = wait}); });
  if (!refusal) return;
  messages::C_GRESKA("Program ne može da se pokrene:\r" + program);
  VIDIGA(file);
}

}  // namespace kreto::documents
