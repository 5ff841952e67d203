#include "settings/factory_reset.h"

#include <vector>

#include "build_settings.h"
#include "common/memory_variables.h"
#include "common/routine.h"
#include "common/text.h"
#include "environment/program_facts.h"
#include "runtime/system/files.h"
#include "runtime/system/process.h"
#include "runtime/system/system_box.h"
#include "settings/configuration_values.h"
#include "settings/profile_writer.h"
#include "settings/typed_access.h"

namespace kreto::settings {
namespace {

bool userAgrees() {
  return showSystemBox({.text = join({"Postavljanje Sistema Programa, odnosno parametara",
                                      "rada programa kao i pojedinih operacija programa,",
                                      "na default vrednosti - na Fabričko Podešavanje,",
                                      "čime će biti poništena sva dosadašnja setovanja."},
                                     kCrLf),
                        .title = "Postavljanje Sistema na Default",
                        .buttons = SystemBox::Buttons::YesNo,
                        .icon = SystemBox::Icon::Question}) == SystemBox::Answer::Yes;
}

void announceReset() {
  showSystemBox({.text = join({"Sistem rada programa postavljen je na default vrednosti",
                               "čime su resetovana i poništena sva dosadašnja setovanja."},
                              kCrLf),
                 .title = "Sistem je postavljen na Default stanje"});
}

/// The keys of the reset, put into what the file already holds.
void addFactoryKeys(ProfileText& profile) {
  const Moment moment = now();
  const std::string start = moment.date.text() + " " + moment.timeText() + " " KRETO_MAKER_WEB;
  profile.set(kOriginSection, "inifile", programPath());
  profile.set(kOriginSection, "start", start);
  for (const auto& [name, factoryValue] : kConfigurationValues) {
    profile.set(kConfigurationSection, name, factoryValue);
  }
}

void setFactoryVariables() {
  for (const auto& [name, factoryValue] : kConfigurationValues) {
    memvar::setPublic(name, factoryValue);
    memvar::assign("INI_GrupaStavkaString", factoryValue);
  }
}

/// The files that could not be written. Until the settings file is written, nothing else is
/// touched, so that a reset that fails there leaves everything as it was. With `erase` the settings
/// file keeps none of its keys. A program folder without a DBF folder gets no DRAJV.TVQ, and
/// misses none.
std::vector<std::string> writeFactoryFiles(bool erase) {
  const std::string settings = packageSettingsPath();
  const std::string dbf = environment::GDEDBF();
  const Opt<std::string> drive = folderExists(dbf) ? Opt(dbf + "\\DRAJV.TVQ") : Opt<std::string>();
  memvar::assign("IniFile", std::make_shared<TIniFile>(settings));
  const bool written = changeProfile(settings, [&](ProfileText& profile) {
    if (erase) profile = ProfileText();
    addFactoryKeys(profile);
    return true;
  });

  std::vector<std::string> unwritten;
  if (!written) {
    unwritten = {settings, mirrorPath()};
    if (drive) unwritten.push_back(*drive);
    return unwritten;
  }
  setFactoryVariables();
  if (!writeMirror()) unwritten.push_back(mirrorPath());
  if (drive && !replaceFile(*drive, "A\r\n")) unwritten.push_back(*drive);
  return unwritten;
}

void reportUnwritten(const std::vector<std::string>& files) {
  std::vector<std::string> lines = {"Sistem nije postavljen na default vrednosti,",
                                    "jer nisu upisani fajlovi:"};
  lines.insert(lines.end(), files.begin(), files.end());
  showSettingsError(join(lines, kCrLf), "Stop :: upis u fajl nije uspeo");
}

}  // namespace

bool INI_LEDRANOV_KREIRAJ(const Value& mode) {
  const Routine routine;
  const bool talks = mode == Value(1);
  if (talks && !userAgrees()) return false;

  // The old file goes only when the new one takes its place.
  const std::vector<std::string> unwritten = writeFactoryFiles(/*erase=*/true);
  if (talks && unwritten.empty()) announceReset();
  if (talks && !unwritten.empty()) reportUnwritten(unwritten);
  return unwritten.empty();
}

bool writeFactorySettings() {
  const Routine routine;
  return writeFactoryFiles(/*erase=*/false).empty();
}

}  // namespace kreto::settings
