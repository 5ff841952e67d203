/*
 * Prepares the state shared by the programs of the package, then decides whether this one may go
 * on. `BAZA` sets formats and switches, publishes memory variables for the host, clears leftover
 * files and only then checks how the program was started. `P_DATUM` and `DECIMAL` must exist
 * beforehand, as `publishCompanyProfile` reads them.
 */
#include "environment/startup.h"

#include "common/memory_variables.h"
#include "common/routine.h"
#include "common/switches.h"
#include "common/text.h"
#include "environment/identity.h"
#include "environment/program_facts.h"
#include "environment/stopping.h"
#include "messages/short_boxes.h"
#include "runtime/system/files.h"
#include "runtime/system/process.h"
#include "textscreen/color_sets.h"

namespace kreto::environment {
namespace {

// In capitals, as it is compared with the raised file name.
constexpr char kMainProgram[] = "C_NORIKS.EXE";
constexpr int kYearDigits = 4;

/// By the number of decimals.
constexpr const char* kAmountPictures[] = {
    "##################",
    "################.#",
    "###############.##",
};

void applyPackageSettings() {
  usePackageDateFormat();
  switches().scoreboard = false;
  switches().confirm = true;
  switches().cancelKey = false;
}

void publishCompanyProfile() {
  const Number year = memvar::get<Date>("P_DATUM").year();
  memvar::setPublic("P_GODINA", year.text(kYearDigits, 0));

  const auto decimals = memvar::get<Number>("DECIMAL");
  memvar::setPublic("dc2", decimals);
  // Declared before the loop, which assigns a picture only for 0, 1 or 2 decimals; 2 gives the one
  // ending in ".##". Any other number leaves the variable as declared.
  memvar::declarePublic("get_dc2");
  for (size_t count = 0; count < std::size(kAmountPictures); ++count) {
    if (decimals == count) memvar::assign("get_dc2", kAmountPictures[count]);
  }
}

bool mayRun() {
  // Any one of the three is enough, and the value of `PAT` has to be "exe" in small letters.
  return fileExists(inProgramFolder("exe")) || upper(programFileName()) == kMainProgram ||
         environmentVariable("PAT") == "exe";
}

[[noreturn]] void refuseToRun() {
  messages::C_GRESKA(join({"Aktiviranje EXE programa:", programPath(),
                           "samo iz programskog paketa:", inProgramFolder(kMainProgram)},
                          "\r"),
                     "STOP::");
  // Must not return, as the function is declared `[[noreturn]]`.
  QUIT_QUIT();
}

}  // namespace

void BAZA() {
  const Routine routine;
  applyPackageSettings();
  memvar::setPublic("cUser", USER_NAME());
  textscreen::BOJE();
  publishCompanyProfile();
  removeFiles(inProgramFolder("*.frc"));
  if (!mayRun()) refuseToRun();
}

}  // namespace kreto::environment
