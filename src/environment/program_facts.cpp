/*
 * Derives folders, paths and version texts from the path and the last change of the running
 * program's file. `GDE_EXE` is the base: `inProgramFolder` builds on it, and the sub-folder
 * functions build on that. Nothing is kept between calls.
 */
#include "environment/program_facts.h"

#include "common/text.h"
#include "runtime/system/files.h"
#include "runtime/system/process.h"

namespace kreto::environment {
namespace {

constexpr char kVersionFormat[] = "yyyy-mm-dd";

// When the file's entry cannot be found, the moment of a default `FileEntry` stands in for it.
Moment programLastWrite() { return findEntry(programPath()).value_or(FileEntry()).lastWrite; }

}  // namespace

std::string GDE_EXE() { return folderOf(programPath()); }

std::string GDEEXE() { return GDE_EXE(); }

std::string GDE_SAM() { return trim(currentFolder()); }

std::string GDESAM() { return GDE_SAM(); }

std::string GDETXT() { return inProgramFolder("TXT"); }

std::string GDEHLP() { return inProgramFolder("HLP"); }

std::string GDEDBF() { return inProgramFolder("DBF"); }

std::string EXE_UPUTSTVO(Opt<std::string> extension) {
  return GDETXT() + "\\" + split(programFileName(), ".").front() + "." + extension.value_or("TXT");
}

std::string GDE_VER() { return programLastWrite().date.text(kVersionFormat); }

std::string GDEVER() {
  // Read once, so that the day and the time belong to the same change. A time of "09:41:07" is
  // split at the colons and gives "09-41".
  const Moment changed = programLastWrite();
  const std::vector<std::string> time = split(changed.timeText(), ":");
  return changed.date.text(kVersionFormat) + "|" + time[0] + "-" + time[1];
}

std::string GDE_TIP() {
  switch (applicationType()) {
    case ApplicationType::FullScreenText:
      return "Full screen TXT 32-bitni mod";
    case ApplicationType::TextWithWindows:
      return "TXT/GUI windows 32-bitni mod";
    case ApplicationType::Gui:
      return "GUI windows 32 bitni mod";
  }
  // Reached only by a value outside the three kinds above.
  return "MOD RADA NEDEFINISAN";
}

// Adds the separator itself, so `name` must not begin with a backslash.
std::string inProgramFolder(std::string_view name) { return GDE_EXE() + "\\" + std::string(name); }

}  // namespace kreto::environment
