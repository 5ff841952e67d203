#include "programs/installation.h"

#include <functional>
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

/// `commandsFor` gives the lines of the command file, with the update's name as a word of them.
void install(const std::string& update, std::string_view commandFile,
             const std::function<std::vector<std::string>(const std::string&)>& commandsFor) {
  const Opt<std::string> word = commandWord(update);
  if (!word) return showFailure(update, "naziv fajla nije dozvoljen:", update);

  const std::string path = inProgramFolder(commandFile);
  if (!writeCommandFile(path, commandsFor(*word))) {
    return showFailure(update, "se ne može upisati fajl:", path);
  }
  if (!runCommandFileAtEnd(path)) return showFailure(update, "se ne može startovati fajl:", path);
  environment::QUIT_QUIT();
}

/// The archive is unpacked whole into a folder of its own first, where a full disk or a damaged
/// archive can spoil nothing. Only then does each file take the place of the program's own by a
/// rename, which needs no room; a failed unpack takes its partial copy away again.
std::vector<std::string> unpackingCommands(const std::string& archive) {
  return {"IF EXIST DOPUNA RD /S /Q DOPUNA", "IF EXIST DOPUNA EXIT /B 1",
          "7za e -y -oDOPUNA " + archive, "IF ERRORLEVEL 1 GOTO UNPACKING_FAILED",
          // A pattern of MOVE would match the folder's "." and ".." as well.
          "FOR %%F IN (DOPUNA\\*) DO MOVE /Y \"%%F\" . >NUL", "RD DOPUNA", "GOTO :EOF",
          ":UNPACKING_FAILED", "RD /S /Q DOPUNA"};
}

}  // namespace

void RUNSHELL_ADMIN1(const Value&, Opt<std::string> fileName) {
  const Routine routine;
  install(fileName.value_or(""), "START.CMD",
          [](const std::string& program) { return std::vector{program}; });
}

void RUNSHELL_ADMIN2(const Value&, Opt<std::string> fileName) {
  const Routine routine;
  const std::string update = fileName.value_or("");
  const std::string extractor = inProgramFolder("7za.exe");
  if (!fileExists(extractor)) return showFailure(update, "nema fajla:", extractor);
  install(update, "DOPUNA_UNZIP.CMD", unpackingCommands);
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
