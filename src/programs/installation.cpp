#include "programs/installation.h"

#include <iterator>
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

/// Nothing, after a box, when the interpreter would not read the name as a file's.
Opt<std::string> wordFor(const std::string& update) {
  const Opt<std::string> word = commandWord(update);
  if (!word) showFailure(update, "naziv fajla nije dozvoljen:", update);
  return word;
}

void runAtEnd(const std::string& update, std::string_view commandFile,
              const std::vector<std::string>& commands) {
  const std::string path = inProgramFolder(commandFile);
  if (!writeCommandFile(path, commands)) {
    return showFailure(update, "se ne može upisati fajl:", path);
  }
  if (!runCommandFileAtEnd(path)) return showFailure(update, "se ne može startovati fajl:", path);
  environment::QUIT_QUIT();
}

std::string unfinishedMark(std::string_view update) { return std::string(update) + ".INSTALACIJA"; }

/// The subroutines of the install's command file, which move each file that their argument names
/// and set KRETO_FAILED where one stays. PUT_BACK undoes what SET_ASIDE and MOVE_IN did.
constexpr const char* kMoves[] = {
    // A new file without an old one leaves a sign in DODATO, so that it can be taken out again.
    ":SET_ASIDE",
    "IF DEFINED KRETO_FAILED EXIT /B 0",
    "IF NOT EXIST \"%~1\" GOTO ADDED",
    "MOVE \"%~1\" DOPUNA_UNZIP\\STARO\\ >NUL 2>NUL",
    "IF EXIST \"%~1\" SET KRETO_FAILED=1",
    "EXIT /B 0",
    ":ADDED",
    "TYPE NUL >\"DOPUNA_UNZIP\\DODATO\\%~1\"",
    "IF NOT EXIST \"DOPUNA_UNZIP\\DODATO\\%~1\" SET KRETO_FAILED=1",
    "EXIT /B 0",
    ":MOVE_IN",
    "IF DEFINED KRETO_FAILED EXIT /B 0",
    "IF NOT EXIST \"%~1\" MOVE \"DOPUNA_UNZIP\\NOVO\\%~1\" . >NUL 2>NUL",
    "IF EXIST \"DOPUNA_UNZIP\\NOVO\\%~1\" SET KRETO_FAILED=1",
    "EXIT /B 0",
    ":PUT_BACK",
    "IF NOT EXIST DOPUNA_UNZIP\\DODATO\\NUL EXIT /B 0",
    "SET KRETO_FAILED=",
    "FOR %%F IN (DOPUNA_UNZIP\\DODATO\\*) DO CALL :TAKE_OUT \"%%~nxF\"",
    "FOR %%F IN (DOPUNA_UNZIP\\STARO\\*) DO CALL :PUT_IN \"%%~nxF\"",
    "FOR %%F IN (DOPUNA_UNZIP\\STARO\\*) DO SET KRETO_FAILED=1",
    "IF DEFINED KRETO_FAILED EXIT /B 1",
    "EXIT /B 0",
    ":TAKE_OUT",
    "IF EXIST \"DOPUNA_UNZIP\\NOVO\\%~1\" EXIT /B 0",
    "IF EXIST \"%~1\" MOVE \"%~1\" DOPUNA_UNZIP\\NOVO\\ >NUL 2>NUL",
    "IF EXIST \"%~1\" SET KRETO_FAILED=1",
    "EXIT /B 0",
    ":PUT_IN",
    "MOVE /Y \"DOPUNA_UNZIP\\STARO\\%~1\" . >NUL 2>NUL",
    "IF EXIST \"DOPUNA_UNZIP\\STARO\\%~1\" SET KRETO_FAILED=1",
    "EXIT /B 0",
};

/// The archive is unpacked whole into a folder of its own, where a full disk or a damaged archive
/// can spoil nothing. Then every program file that it brings is set aside, and only when all of
/// them could be do the new ones take their places. Each step is a rename, which needs no room. At
/// any failure, or where a killed run left its folder before it was done, the old files go back.
/// Only after the old files are gone does DOPUNA get its copy, and `mark` goes when that copy is
/// whole. The interpreter goes on past a failed MOVE without a sign, and a held file does not move,
/// so each move is checked by what it leaves.
std::vector<std::string> unpackingCommands(const std::string& archive, const std::string& mark) {
  std::vector<std::string> commands = {
      "CALL :PUT_BACK",
      "IF ERRORLEVEL 1 EXIT /B 1",
      // A plain file of that name is not taken for the folder.
      "IF EXIST DOPUNA_UNZIP\\NUL RD /S /Q DOPUNA_UNZIP",
      "IF EXIST DOPUNA_UNZIP EXIT /B 1",
      "MD DOPUNA_UNZIP\\STARO",
      // While this folder lasts, the files in STARO are the program's.
      "MD DOPUNA_UNZIP\\DODATO",
      "IF NOT EXIST DOPUNA_UNZIP\\DODATO\\NUL GOTO FAILED",
      "7za e -y -oDOPUNA_UNZIP\\NOVO " + archive,
      "IF ERRORLEVEL 1 GOTO FAILED",
      "SET KRETO_FAILED=",
      // The interpreter finds nothing for a quoted pattern.
      "FOR %%F IN (DOPUNA_UNZIP\\NOVO\\*) DO CALL :SET_ASIDE \"%%~nxF\"",
      "FOR %%F IN (DOPUNA_UNZIP\\NOVO\\*) DO CALL :MOVE_IN \"%%~nxF\"",
      "FOR %%F IN (DOPUNA_UNZIP\\NOVO\\*) DO SET KRETO_FAILED=1",
      "IF DEFINED KRETO_FAILED GOTO FAILED",
      "RD /S /Q DOPUNA_UNZIP\\DODATO",
      "IF EXIST DOPUNA_UNZIP\\DODATO GOTO FAILED",
      "RD /S /Q DOPUNA_UNZIP",
      "7za e -y -oDOPUNA " + archive,
      "IF ERRORLEVEL 1 EXIT /B 1",
      "DEL " + mark,
      "EXIT /B 0",
      ":FAILED",
      "CALL :PUT_BACK",
      "IF NOT ERRORLEVEL 1 RD /S /Q DOPUNA_UNZIP",
      "EXIT /B 1",
  };
  commands.insert(commands.end(), std::begin(kMoves), std::end(kMoves));
  return commands;
}

}  // namespace

bool isInstallUnfinished(std::string_view fileName) {
  return fileExists(inProgramFolder(unfinishedMark(fileName)));
}

bool isInstallable(std::string_view fileName) { return commandWord(fileName).has_value(); }

void RUNSHELL_ADMIN1(const Value&, Opt<std::string> fileName) {
  const Routine routine;
  const std::string update = fileName.value_or("");
  if (const Opt<std::string> word = wordFor(update)) runAtEnd(update, "START.CMD", {*word});
}

void RUNSHELL_ADMIN2(const Value&, Opt<std::string> fileName) {
  const Routine routine;
  const std::string update = fileName.value_or("");
  const std::string extractor = inProgramFolder("7za.exe");
  if (!fileExists(extractor)) return showFailure(update, "nema fajla:", extractor);
  const Opt<std::string> word = wordFor(update);
  if (!word) return;
  // It tells the next check of this update, until the command file removes it, that the install
  // has not finished.
  const std::string mark = inProgramFolder(unfinishedMark(update));
  if (!replaceFile(mark, "")) return showFailure(update, "se ne može upisati fajl:", mark);
  runAtEnd(update, "DOPUNA_UNZIP.CMD",
           unpackingCommands(*word, *commandWord(unfinishedMark(update))));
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
