#include "database/location_boxes.h"

#include <algorithm>

#include "common/memory_variables.h"
#include "common/routine.h"
#include "common/text.h"
#include "environment/identity.h"
#include "environment/program_facts.h"
#include "runtime/system/files.h"
#include "runtime/system/process.h"
#include "runtime/system/system_box.h"
#include "settings/typed_access.h"

namespace kreto::database {
namespace {

using environment::inProgramFolder;

/// By the number in the client's settings, from 1; any other number counts as 1.
constexpr const char* kServerKinds[] = {"ALS LOCAL SERVER (1)", "ADS REMOTE SERVER (2)",
                                        "ADS/ALS REMOTE/LOCAL SERVER (3)",
                                        "AIS INTERNET SERVER (4)"};

constexpr size_t kYearDigits = 4;
constexpr int kYearsBeginAfter = 2000;
constexpr int kYearsEndBefore = 3000;

struct Workstation {
  std::string computer = environment::COMPUTER_NAME();
  std::string user = environment::USER_NAME();
  std::string server = computer;
  std::string serverKind = "RAD BEZ ADS/ALS SERVERA";

  std::string summary(const char* serverNote = "", const char* kindNote = "") const {
    return join(
        {"Computer: " + computer, "Username: " + user, "Računar Server: " + server + serverNote,
         "Softver Server: " + serverKind + kindNote},
        "\r");
  }
};

Workstation thisWorkstation() {
  Workstation station;
  if (!fileExists(inProgramFolder("ADS"))) return station;

  std::string server = trim(readFile(inProgramFolder("server.net")).value_or(""));
  std::erase_if(server, [](char c) { return c == '\0' || c == '\r' || c == '\n'; });
  if (!isBlank(server)) station.server = server;

  const Value type =
      settings::INI_READ("N", "SETTINGS", "ADS_SERVER_TYPE", inProgramFolder("ADS.INI"));
  const int number = type.isNumber() ? type.asInt() : 0;
  station.serverKind =
      kServerKinds[number >= 1 && number <= std::ssize(kServerKinds) ? number - 1 : 0];
  return station;
}

}  // namespace

Array COMPUTER_SERVER_SOFTWARE_SERVER() {
  const Routine routine;
  const Workstation station = thisWorkstation();
  return {station.server, station.serverKind, station.computer, station.user, station.summary()};
}

std::string LOKACIJA_PROGRAMA_DATABASE(const Value& mode) {
  const Routine routine;
  const std::vector<std::string> lines = {
      "Verzija programa    : " + environment::GDE_VER(),
      "Lokacija programa : ",
      programPath(),
      " ",
      "Lokacija baze podataka:",
      toText(memvar::get("DB_adresa")),
      " ",
      "Aktivnost programa na lokaciji:",
      environment::GDE_SAM(),
      " ",
      thisWorkstation().summary(" (server.net)", " (ads.ini)"),
      " ",
  };
  const std::string text = join(lines, "\r");
  if (mode.isNil() || mode == Value(0)) {
    showSystemBox({.text = text, .title = "Lokacije | Programa | Baze podataka"});
  }
  return text;
}

void LOKACIJA_POSLOVNE_GODINE() {
  const Routine routine;
  const std::string folder = environment::GDE_SAM();
  const std::string year = folder.substr(folder.size() - std::min(folder.size(), kYearDigits));
  const std::string workingYear = trim(toText(memvar::get("Godina_Rada")));
  const bool isYear =
      Number::parse(year) > kYearsBeginAfter && Number::parse(year) < kYearsEndBefore;
  const bool agrees = isYear && year == workingYear;

  const std::string folderVerdict = isYear ? "ISPRAVAN" : "NEISPRAVAN";
  const std::string yearVerdict = agrees ? "ODGOVARA" : "NE ODGOVARA";
  const std::vector<std::string> lines = {
      agrees ? "OK" : "GREŠKA",
      folder,
      "  ",
      "FOLDER OVE POSLOVNE GODINE JE " + folderVerdict + "\t " + year,
      "GODINA RADA " + yearVerdict + " POSLOVNOJ GODINI\t " + workingYear,
  };
  using enum SystemBox::Icon;
  const SystemBox::Icon mismatch = isYear ? Question : Stop;
  showSystemBox({.text = join(lines, "\r"),
                 .title = "KONTROLA POSLOVNE GODINE",
                 .icon = agrees ? Information : mismatch});
}

}  // namespace kreto::database
