#include "settings/configuration_values.h"

#include "common/memory_variables.h"
#include "environment/program_facts.h"
#include "runtime/system/files.h"

namespace kreto::settings {

void writeMirror() {
  const std::string path = environment::inProgramFolder("LEDRANOV.CFG");
  memvar::setPublic("CFG_fajl", path);

  std::string line;
  for (const ConfigurationValue& entry : kConfigurationValues) {
    const Value value = memvar::get(entry.name);
    if (!value.isText()) return;
    line += value.asText() + "|";
  }
  memvar::assign("cTxt", line);
  replaceFile(path, line);
}

}  // namespace kreto::settings
