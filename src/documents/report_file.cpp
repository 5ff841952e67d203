/*
 * Names the report files and wraps access to them, so that a failure is told to the user here and
 * the caller only has to branch on the result.
 */
#include "documents/report_file.h"

#include "environment/program_facts.h"
#include "environment/work_folders.h"
#include "messages/short_boxes.h"
#include "runtime/system/files.h"

namespace kreto::documents {

std::string LISTAJTXT() {
  const std::string file = userReportFile();
  removeFile(file);
  return file;
}

std::string userReportFile() { return environment::userFolder() + "\\T.TXT"; }

std::string sharedReportFile() { return environment::inProgramFolder("STAMPA.TXT"); }

// Called before a read, it gives a missing file its own stop box, with the path as the text.
bool requireDocument(const std::string& file, unsigned style, std::intptr_t owner) {
  if (fileExists(file)) return true;
  showSystemBox({.text = file,
                 .title = "Nema dokumenta",
                 .icon = SystemBox::Icon::Stop,
                 .style = style,
                 .owner = owner});
  return false;
}

Opt<std::string> readDocument(const std::string& file) {
  Opt<std::string> content = readFile(file);
  // The test is on the optional, not on the string, so an empty text that was read passes without
  // a box.
  if (!content) messages::C_GRESKA("Fajl ne može da se pročita:\r" + file);
  return content;
}

bool writeOrReport(const std::string& file, std::string_view content) {
  if (replaceFile(file, content)) return true;
  messages::C_GRESKA("Fajl ne može da se snimi:\r" + file);
  return false;
}

}  // namespace kreto::documents
