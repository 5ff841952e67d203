/*
 * Removes, writes and looks for one marker file, always answering with a fresh look at the disk
 * through `TRICRTE2`.
 */
#include "environment/marker_file.h"

#include "environment/program_facts.h"
#include "runtime/system/clock.h"
#include "runtime/system/files.h"

namespace kreto::environment {
namespace {

std::string markerPath() { return inProgramFolder("___"); }

}  // namespace

bool TRICRTE0() {
  removeFile(markerPath());
  return TRICRTE2();
}

bool TRICRTE1() {
  const Moment moment = now();
  // The text is never read back here; only the file's existence counts.
  replaceFile(markerPath(), moment.date.text() + " " + moment.timeText());
  return TRICRTE2();
}

bool TRICRTE2() { return fileExists(markerPath()); }

}  // namespace kreto::environment
