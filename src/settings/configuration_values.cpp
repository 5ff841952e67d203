/*
 * Joins the configuration variables into one line and replaces the mirror file with it.
 */
#include "settings/configuration_values.h"

#include "common/memory_variables.h"
#include "environment/program_facts.h"
#include "runtime/system/files.h"

namespace kreto::settings {

std::string mirrorPath() { return environment::inProgramFolder("LEDRANOV.CFG"); }

bool writeMirror() {
  const std::string path = mirrorPath();
  memvar::setPublic("CFG_fajl", path);

  std::string line;
  // With the factory values the line runs from `SERVERF|GKDA|` to `LIST|E|`: the last value has
  // its separator too.
  for (const ConfigurationValue& entry : kConfigurationValues) {
    const Value value = memvar::get(entry.name);
    if (!value.isText()) return false;
    line += value.asText() + "|";
  }
  memvar::assign("cTxt", line);
  return replaceFile(path, line);
}

}  // namespace kreto::settings
