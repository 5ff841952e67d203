#include "database/database_start.h"

#include "common/memory_variables.h"
#include "common/program_end.h"
#include "common/routine.h"
#include "common/text.h"
#include "database/location_register.h"
#include "environment/program_facts.h"
#include "messages/message_box.h"
#include "messages/tones.h"
#include "runtime/system/files.h"
#include "runtime/system/system_box.h"
#include "runtime/tables/locations.h"

namespace kreto::database {
namespace {

constexpr const char* kVariables[] = {"ST_adresa", "DB_adresa", "TX_adresa", "FI_adresa",
                                      "DB_firma",  "DB_naziv",  "DB_godina", "DB_objekt"};
constexpr const char* kFolders[] = {"DBF", "FIRME", "FIRME\\FIRMA-01", "FIRME\\FIRMA-01\\2001",
                                    "TXT", "HLP"};

void makeFolderTree() {
  for (const char* name : kFolders) {
    const std::string folder = environment::inProgramFolder(name);
    // Asking afterwards also covers a folder that another workstation has just made.
    if (makeFolder(folder) || folderExists(folder)) continue;
    showSystemBox(
        {.text = "Nemoguć pristup bazi podataka:\r\n" + folder, .title = "STOP PROGRAMA"});
    endProgram();
  }
}

void prepareRegister() {
  fileExists(defaultRegister()) ? CREATE_SERVER_IZMENI() : CREATE_SERVER();
  if (fileExists(defaultRegister())) return;
  showSystemBox({.text = "OSTEĆEN SERVER BAZE PODATAKA",
                 .title = "STOP PREKID PROGRAMA",
                 .icon = SystemBox::Icon::Stop});
  endProgram();
}

void fallBackToDemoFirm(const std::string& unreachable) {
  const Location demo = demoLocation();
  memvar::assign("ini_folder", demo.folder);
  messages::TON_GRESKE();
  messages::showBox({.text = join({"Nemoguć pristup podacima firme",
                                   "na učitanoj lokaciji - adresi:", unreachable, " ",
                                   "Program otvara DEMO FIRMU:", demo.folder},
                                  ";"),
                     .buttons = {"  Nastavi  "},
                     .title = "DEMO FIRMA",
                     .color = "R",
                     .libraryPicture = Picture::Company});
  publishLocation(demo);
  CREATE_SERVER_UPIS();
}

void warnIfMissing(const std::string& folder, const std::string& warning) {
  if (folderExists(folder)) return;
  showSystemBox({.text = warning + kCrLf + folder, .title = "STOP GREŠKA"});
}

std::string databaseFolder() { return memvar::get<std::string>("DB_adresa"); }

}  // namespace

void DB_PUT() {
  const Routine routine;
  usePackageDateFormat();
  for (const char* name : kVariables) memvar::declarePublic(name);
  P_SERVER();

  memvar::assign("ST_adresa", environment::GDE_EXE());
  memvar::assign("FI_adresa", demoLocation().folder);
  makeFolderTree();
  memvar::assign("DB_adresa", demoLocation().folder);
  prepareRegister();
  CREATE_SERVER_VARIJABLE();
  memvar::assign("TX_adresa", environment::GDETXT());

  if (!folderExists(databaseFolder())) fallBackToDemoFirm(databaseFolder());
  warnIfMissing(environment::GDETXT(), "Nemoguć pristup tekst fajlovima:");
  warnIfMissing(environment::GDEHLP(), "Nemoguć pristup help fajlovima:");
  tables::setDefaultFolder(databaseFolder());
  tables::setSearchPath(databaseFolder());
}

}  // namespace kreto::database
