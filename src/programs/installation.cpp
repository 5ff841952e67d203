#include "programs/installation.h"

#include <vector>

#include "common/error.h"
#include "common/routine.h"
#include "common/text.h"
#include "environment/program_facts.h"
#include "environment/stopping.h"
#include "programs/command_file.h"
#include "runtime/system/files.h"
#include "runtime/system/process.h"
#include "runtime/system/system_box.h"

namespace kreto::programs {
namespace {

using environment::inProgramFolder;

void showFailure(const std::string& update, const std::string& reason, const std::string& subject) {
  showSystemBox(
      {.text = join({"INSTALACIJA Dopune Programa ", "     " + update, "nije uspela jer " + reason,
                     "     " + subject, " ", "PONOVITE INSTALACIJU"},
                    kCrLf),
       .title = "STOP",
       .icon = SystemBox::Icon::Stop,
       .style = SystemBox::kInFront});
}

/// Each line of the command file is one of `beginnings`, with the update's name behind it.
void install(const std::string& update, std::string_view commandFile,
             std::vector<std::string> beginnings) {
  const Opt<std::string> word = commandWord(update);
  if (!word) return showFailure(update, "naziv fajla nije dozvoljen:", update);
  for (std::string& command : beginnings) command += *word;

  const std::string path = inProgramFolder(commandFile);
  if (!writeCommandFile(path, beginnings)) {
    return showFailure(update, "se ne može upisati fajl:", path);
  }
  if (!runCommandFileAtEnd(path)) return showFailure(update, "se ne može startovati fajl:", path);
  environment::QUIT_QUIT();
}

}  // namespace

void RUNSHELL_ADMIN1(const Value&, Opt<std::string> fileName) {
  const Routine routine;
  install(fileName.value_or(""), "START.CMD", {""});
}

void RUNSHELL_ADMIN2(const Value&, Opt<std::string> fileName) {
  const Routine routine;
  const std::string update = fileName.value_or("");
  const std::string extractor = inProgramFolder("7za.exe");
  if (!fileExists(extractor)) return showFailure(update, "nema fajla:", extractor);
  install(update, "DOPUNA_UNZIP.CMD", {"7za e -y -oDOPUNA ", "7za e -y "});
}

bool RUNSHELL_ADMIN3(Opt<std::string> displayName, Opt<std::string> program) {
  const Routine routine;
  const auto start = [&] { startProgram({.program = program.value_or("")}); };
  if (setCurrentFolder(environment::GDE_EXE()) && !attempt(start)) environment::QUIT_QUIT();

  showSystemBox({.text = join({"Windows smatra da nemate Administratorske Privilegije",
                               "za automatsko startovanje i instaliranje programa:",
                               "        " + displayName.value_or(""),
                               "Morate direktno startovati ovaj program levim klikom miša",
                               "na njegov fajl i izborom opcije: Run as administrator", ""},
                              kCrLf),
                 .title = "Nemate Administratorske privilegije",
                 .style = SystemBox::kInFront});
  return true;
}

}  // namespace kreto::programs
