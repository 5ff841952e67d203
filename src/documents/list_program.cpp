#include "documents/list_program.h"

#include "common/routine.h"
#include "environment/program_facts.h"
#include "messages/short_boxes.h"
#include "runtime/system/files.h"

namespace kreto::documents {

void LIST_INI() {
  const Routine routine;
  const std::string path = environment::inProgramFolder("LIST.INI");
  if (messages::F_ND("Reset podešavanja Editora Teksta", path, "?", "LIST.EXE")) removeFile(path);
}

}  // namespace kreto::documents
