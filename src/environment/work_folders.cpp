#include "environment/work_folders.h"

#include "common/program_end.h"
#include "common/routine.h"
#include "common/text.h"
#include "environment/cleanup.h"
#include "environment/identity.h"
#include "environment/program_facts.h"
#include "environment/stopping.h"
#include "messages/short_boxes.h"
#include "runtime/system/clock.h"
#include "runtime/system/files.h"

namespace kreto::environment {
namespace {

/// What a description file says of its kind of folder.
struct Description {
  const char* fileName;
  const char* heading;
  const char* onThisComputer;
  const char* onRemoteComputer;
};

constexpr Description kUserFolderDescription = {
    .fileName = "userfolder.cfg",
    .heading = "USER FOLDER: ",
    .onThisComputer =
        "formira USER FOLDER čiji naziv je identičan kao i User Name ili\r\n"
        "ime korisnika sa kojim se korisnik logovao u lokalni računar.",
    .onRemoteComputer =
        "formira USER FOLDER čiji naziv je identičan kao i User Name ili \r\n"
        "ime korisnika sa kojim se korisnik logovao u računar klijenta.\r\n"
        "Na RDS serveru svaki računar klijent ima sopstveni USER FOLDER",
};

constexpr Description kComputerFolderDescription = {
    .fileName = "compfolder.cfg",
    .heading = "COMPUTER FOLDER: ",
    .onThisComputer =
        "formira COMPUTER FOLDER čiji naziv je identičan kao i mrežno ime\r\n"
        "odnosno NetName ili ComputerName tog lokalnog računara.",
    .onRemoteComputer =
        "formira COMPUTER FOLDER čiji naziv je identičan kao i mrežno ime\r\n"
        "odnosno NetName ili ComputerName tog računara servera.",
};

std::string describeFolder(const std::string& folder, const Description& description) {
  const Moment moment = now();
  const std::vector<std::string> lines = {
      description.heading,
      folder,
      moment.date.text(),
      moment.timeText(),
      "UserName: " + USER_NAME(),
      "ComputerName: " + COMPUTER_NAME(),
      " ",
      "* PRISTUP APLIKACIJI KOJA SE NALAZI U LOKALNOM RAČUNARU:",
      "Kada se iz bilo kog lokalnog računara, startuje EXE aplikacija,",
      "tada se u folderu EXE fajla te aplikacije na lokalnom računaru",
      description.onThisComputer,
      " ",
      "* PRISTUP APLIKACIJI KOJA SE NALAZI NA UDALJENOM RAČUNARU:",
      "Kada se iz nekog računara klijenta, preko Remote Desktop Servisa",
      "pristupa računaru serveru i u računaru serveru se startuje EXE  ",
      "aplikacija, tada se u folderu EXE fajla te aplikacije na serveru",
      description.onRemoteComputer,
      " ",
  };
  return join(lines, kCrLf);
}

std::string describedFolder(const std::string& folder, const Description& description) {
  if (makeFolder(folder)) {
    replaceFile(folder + "\\" + description.fileName, describeFolder(folder, description));
  }
  return folder;
}

/// Whether the folder is there afterwards, be it that another program made it at the same moment.
bool provideFolder(const std::string& folder) {
  return folderExists(folder) || makeFolder(folder) || folderExists(folder);
}

void reportDamaged(const std::string& folder) { messages::C_GRESKA(folder, "Oštećen folder:"); }

std::string userTemporaryFolder() { return userFolder() + "\\TMP"; }

/// Gives the first of the two that cannot be made. A plain file in the place of the user folder is
/// left alone, so the failure shows on its TMP folder, which cannot be made inside a file.
Opt<std::string> provideUserFolders() {
  TAVO();
  const std::string user = userFolder();
  if (!fileExists(user) && !provideFolder(user)) return user;
  const std::string temporary = userTemporaryFolder();
  if (!provideFolder(temporary)) return temporary;
  return {};
}

void requireUserFolders() {
  if (const Opt<std::string> damaged = provideUserFolders()) {
    reportDamaged(*damaged);
    endProgram();
  }
}

}  // namespace

std::string GDE_EXE_USER() {
  provideUserFolders();
  return userFolder();
}

std::string GDE_EXE_USERFILE(Opt<std::string> file) {
  const Routine routine;
  requireUserFolders();
  return userFolder() + "\\" + file.value_or("USER.DBF");
}

std::string GDE_EXE_USERTMP(Opt<std::string> file) {
  const Routine routine;
  requireUserFolders();
  return userTemporaryFolder() + "\\" + file.value_or("TMP.TMP");
}

std::string GDE_EXE_TMP1(Opt<std::string> file) {
  const Routine routine;
  return GDE_EXE_USERTMP(file);
}

std::string GDE_EXE_TMP(Opt<std::string> file) {
  const Routine routine;
  const std::string folder = inProgramFolder("TMP");
  if (!provideFolder(folder)) {
    reportDamaged(folder);
    QUIT_QUIT();
  }
  return folder + "\\" + file.value_or("TEST.DBF");
}

std::string USER_FOLDER() { return describedFolder(userFolder(), kUserFolderDescription); }

std::string COMP_FOLDER() {
  return describedFolder(inProgramFolder(COMPUTER_NAME()), kComputerFolderDescription);
}

std::string OBJEKATCFG() { return userFolder() + "\\OBJEKAT.CFG"; }

std::string OBJEKATTCFG() { return userFolder() + "\\OBJEKATT.CFG"; }

std::string userFolder() { return inProgramFolder(USER_NAME()); }

}  // namespace kreto::environment
