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

constexpr char kFailed[] = "KRETO_FAILED";
constexpr char kNew[] = "DOPUNA_UNZIP\\NOVO";
constexpr char kOld[] = "DOPUNA_UNZIP\\STARO";
/// A program file leaves a sign here before it goes to STARO, where FOR would pass over it if it is
/// hidden, so that the signs name every file that is to come back.
constexpr char kReplaced[] = "DOPUNA_UNZIP\\ZAMENJENO";
/// While this folder lasts, the files in STARO are the program's. A new file without an old one
/// leaves a sign in it, so that it can be taken out again.
constexpr char kAdded[] = "DOPUNA_UNZIP\\DODATO";

/// The file that the loop of `forEachFileIn` has come to, in `folder`, quoted.
std::string quotedIn(std::string_view folder) {
  return "\"" + std::string(folder) + (folder.empty() ? "" : "\\") + "%%~nxF\"";
}
const std::string kInPlace = quotedIn("");

std::string ifFailed(bool failed) {
  return std::string(failed ? "IF DEFINED " : "IF NOT DEFINED ") + kFailed + " ";
}

std::string setFailed() { return std::string("SET ") + kFailed + "=1"; }

std::string signIn(std::string_view folder) { return "TYPE NUL >" + quotedIn(folder); }

/// Moves the file by a rename, which needs no room, and never over another: Windows replaces no
/// read-only file.
std::string moveInto(std::string_view fromFolder, std::string_view toFolder) {
  const std::string into = toFolder.empty() ? "." : std::string(toFolder) + "\\";
  return "IF NOT EXIST " + quotedIn(toFolder) + " MOVE " + quotedIn(fromFolder) + " " + into +
         " >NUL 2>NUL";
}

/// Runs `steps` for every file of `folder` that FOR finds, each step only while the file is still
/// there. A name reaches a step only as the loop gives it, so that no character of it means
/// anything to the interpreter.
std::vector<std::string> forEachFileIn(std::string_view folder,
                                       const std::vector<std::string>& steps) {
  std::vector<std::string> commands = {"FOR %%F IN (" + std::string(folder) + "\\*) DO ("};
  for (const std::string& step : steps) {
    commands.push_back("IF EXIST " + quotedIn(folder) + " " + step);
  }
  commands.push_back(")");
  return commands;
}

void append(std::vector<std::string>& commands, const std::vector<std::string>& more) {
  commands.insert(commands.end(), more.begin(), more.end());
}

/// Only an empty folder goes, hidden files counted.
std::vector<std::string> removeEmpty(std::string_view folder, std::string_view otherwise) {
  return {"RD " + std::string(folder) + " 2>NUL",
          "IF EXIST " + std::string(folder) + " " + std::string(otherwise)};
}

/// Each file of the archive takes the place of the program's own in two renames, so that at any
/// moment at most that one file is away. KRETO_FAILED is set where one stays. FOR passes over
/// hidden and system files, so the new ones lose those marks first, both named at once as Windows
/// wants for a file that has both.
std::vector<std::string> swapCommands() {
  std::vector<std::string> commands = {
      std::string("%SystemRoot%\\System32\\attrib.exe -S -H ") + kNew + "\\* >NUL 2>NUL",
      std::string("SET ") + kFailed + "=",
  };
  append(commands,
         forEachFileIn(kNew, {
                                 ifFailed(false) + "IF EXIST " + kInPlace + " " + signIn(kReplaced),
                                 ifFailed(false) + "IF EXIST " + quotedIn(kReplaced) + " " +
                                     moveInto("", kOld),
                                 ifFailed(false) + "IF NOT EXIST " + kInPlace + " IF NOT EXIST " +
                                     quotedIn(kOld) + " " + signIn(kAdded),
                                 "IF EXIST " + kInPlace + " " + setFailed(),
                                 "IF NOT EXIST " + quotedIn(kOld) + " IF NOT EXIST " +
                                     quotedIn(kAdded) + " " + setFailed(),
                                 ifFailed(false) + moveInto(kNew, ""),
                                 setFailed(),
                             }));
  return commands;
}

/// The subroutine that undoes the swap, file by file again: each new file goes back to NOVO before
/// the old one comes in. It answers 1 while an old file is not back or a new one not out.
std::vector<std::string> puttingBackCommands() {
  const std::string ifSetAside = "IF EXIST " + quotedIn(kOld) + " ";
  std::vector<std::string> commands = {
      ":PUT_BACK",
      std::string("IF NOT EXIST ") + kAdded + "\\NUL EXIT /B 0",
      std::string("IF NOT EXIST ") + kNew + "\\NUL MD " + kNew,
      std::string("IF NOT EXIST ") + kReplaced + "\\NUL MD " + kReplaced,
  };
  // A run of an earlier install left no signs.
  append(commands,
         forEachFileIn(kOld, {"IF NOT EXIST " + quotedIn(kReplaced) + " " + signIn(kReplaced)}));
  append(commands, forEachFileIn(kReplaced, {
                                                ifSetAside + moveInto("", kNew),
                                                ifSetAside + moveInto(kOld, ""),
                                                "IF NOT EXIST " + quotedIn(kOld) + " DEL " +
                                                    quotedIn(kReplaced),
                                            }));
  append(commands, removeEmpty(kOld, "EXIT /B 1"));
  append(commands, removeEmpty(kReplaced, "EXIT /B 1"));
  append(commands,
         forEachFileIn(kAdded, {
                                   moveInto("", kNew),
                                   "IF NOT EXIST " + kInPlace + " DEL " + quotedIn(kAdded),
                               }));
  append(commands, removeEmpty(kAdded, "EXIT /B 1"));
  commands.push_back("EXIT /B 0");
  return commands;
}

/// The archive is unpacked whole into a folder of its own, where a full disk or a damaged archive
/// can spoil nothing, and its files then take the places of the program's own. At any failure, or
/// where a killed run left its folder before it was done, the old files go back. Only after the
/// old files are gone does DOPUNA get its copy, and `mark` goes when that copy is whole. The
/// interpreter goes on past a failed MOVE without a sign, and a held file does not move, so each
/// move is checked by what it leaves.
std::vector<std::string> unpackingCommands(const std::string& archive, const std::string& mark) {
  std::vector<std::string> commands = {
      "SETLOCAL ENABLEEXTENSIONS DISABLEDELAYEDEXPANSION",
      "CALL :PUT_BACK",
      "IF ERRORLEVEL 1 EXIT /B 1",
      // A plain file of that name is not taken for the folder.
      "IF EXIST DOPUNA_UNZIP\\NUL RD /S /Q DOPUNA_UNZIP",
      "IF EXIST DOPUNA_UNZIP EXIT /B 1",
      std::string("MD ") + kOld,
      std::string("MD ") + kReplaced,
      std::string("MD ") + kAdded,
      std::string("IF NOT EXIST ") + kAdded + "\\NUL GOTO FAILED",
      std::string("7za e -y -o") + kNew + " " + archive,
      "IF ERRORLEVEL 1 GOTO FAILED",
  };
  append(commands, swapCommands());
  commands.push_back(ifFailed(true) + "GOTO FAILED");
  append(commands, removeEmpty(kNew, "GOTO FAILED"));
  append(commands, {
                       std::string("RD /S /Q ") + kAdded,
                       std::string("IF EXIST ") + kAdded + " GOTO FAILED",
                       "RD /S /Q DOPUNA_UNZIP",
                       "7za e -y -oDOPUNA " + archive,
                       "IF ERRORLEVEL 1 EXIT /B 1",
                       "DEL " + mark,
                       "EXIT /B 0",
                       ":FAILED",
                       "CALL :PUT_BACK",
                       "IF NOT ERRORLEVEL 1 RD /S /Q DOPUNA_UNZIP",
                       "EXIT /B 1",
                   });
  append(commands, puttingBackCommands());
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
