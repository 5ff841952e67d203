/*
 * Finds LIST.EXE in the program folder, copies it to the current folder and can delete its
 * settings file.
 */
#include "documents/list_program.h"

#include "common/routine.h"
#include "common/text.h"
#include "environment/program_facts.h"
#include "messages/short_boxes.h"
#include "runtime/system/files.h"

namespace kreto::documents {
namespace {

constexpr char kListProgram[] = "LIST.EXE";

}  // namespace

bool LIST_EXE() {
  const std::string source = listProgramPath();
  const std::string target = fullPath(kListProgram);
  // When both folders are the same, the viewer is already in place and counts as a success without
  // copying the file onto itself.
  return fileExists(source) && (equalsIgnoringCase(source, target) || copyFile(source, target));
}

void LIST_INI() {
  const Routine routine;
  const std::string path = environment::inProgramFolder("LIST.INI");
  if (messages::F_ND("Reset podešavanja Editora Teksta", path, "?", kListProgram)) removeFile(path);
}

std::string listProgramPath() { return environment::inProgramFolder(kListProgram); }

}  // namespace kreto::documents
