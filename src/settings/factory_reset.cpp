#include "settings/factory_reset.h"

#include "build_settings.h"
#include "common/memory_variables.h"
#include "common/routine.h"
#include "common/text.h"
#include "environment/program_facts.h"
#include "runtime/system/files.h"
#include "runtime/system/process.h"
#include "runtime/system/system_box.h"
#include "settings/configuration_values.h"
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

bool writeOrigin(TIniFile& ini) {
  const Moment moment = now();
  const std::string start = moment.date.text() + " " + moment.timeText() + " " KRETO_MAKER_WEB;
  return ini.WriteString(kOriginSection, "inifile", programPath()) &&
         ini.WriteString(kOriginSection, "start", start);
}

}  // namespace

bool INI_LEDRANOV_KREIRAJ(const Value& mode) {
  const Routine routine;
  const bool talks = mode == Value(1);
  if (talks && !userAgrees()) return false;

  const std::string path = packageSettingsPath();
  const bool done = (removeFile(path) || !fileExists(path)) && writeFactorySettings();
  if (talks && done) announceReset();
  if (talks && !done) reportUnsavedSettings();
  return done;
}

bool writeFactorySettings() {
  const Routine routine;
  const auto ini = std::make_shared<TIniFile>(packageSettingsPath());
  memvar::assign("IniFile", ini);
  if (!writeOrigin(*ini)) return false;

  for (const auto& [name, factoryValue] : kConfigurationValues) {
    memvar::setPublic(name, factoryValue);
    memvar::assign("INI_GrupaStavkaString", factoryValue);
    if (!ini->WriteString(kConfigurationSection, name, factoryValue)) return false;
  }
  writeMirror();
  replaceFile(environment::GDEDBF() + "\\DRAJV.TVQ", "A\r\n");
  return true;
}

}  // namespace kreto::settings
