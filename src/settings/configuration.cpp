#include "settings/configuration.h"

#include <vector>

#include "common/memory_variables.h"
#include "common/routine.h"
#include "common/text.h"
#include "settings/configuration_values.h"
#include "settings/typed_access.h"

namespace kreto::settings {
namespace {

Value loaded(std::string_view name) {
  CFG_PROCITAJ_PARAMETRE();
  return memvar::get(name);
}

}  // namespace

void CFG_PROCITAJ_PARAMETRE() {
  const Routine routine;
  const ReportOnce once;
  for (const ConfigurationValue& entry : kConfigurationValues) {
    memvar::setPublic(entry.name, INI_READ("C", kConfigurationSection, entry.name));
  }
}

void CFG_ZAPISI_PARAMETRE() {
  const Routine routine;
  const ReportOnce once;
  // All are taken first: making a missing file sets the variables to their factory values.
  std::vector<std::pair<const char*, Value>> values;
  for (const ConfigurationValue& entry : kConfigurationValues) {
    values.emplace_back(entry.name, memvar::get(entry.name));
  }
  for (const auto& [name, value] : values) {
    if (value.isText()) INI_WRITE("C", kConfigurationSection, name, value);
  }
  CFG_PROCITAJ_PARAMETRE();
  writeMirror();
}

void saveChoice(std::string_view name, const Value& choice) {
  const ReportOnce once;
  memvar::assign(name, choice);
  CFG_ZAPISI_PARAMETRE();
  // What is no text here comes of a file that cannot be made, which has been reported.
  const Value stored = memvar::get(name);
  if (choice.isText() && stored.isText() && trim(stored.asText()) != trim(choice.asText())) {
    reportUnsavedSettings();
  }
}

void LEDRANOV_INI_CFG() {
  const Routine routine;
  CFG_PROCITAJ_PARAMETRE();
  writeMirror();
}

Value CFG_ZIPDRAJV() { return loaded("CFG_ZIPDRAJV"); }
Value CFG_EDITOR() { return loaded("CFG_EDITOR"); }
Value CFG_STAMPAC() { return loaded("CFG_STAMPAC"); }

int CFG_CITANJE() { return 0; }

}  // namespace kreto::settings
