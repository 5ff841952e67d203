/*
 * Looks through the running tasks for a program or a window title and, on a match, can bring that
 * window to the front. The `RUN_STOP` family ends the calling program when `ISAPPRUNNING` finds a
 * match.
 */
#include "environment/single_instance.h"

#include "common/program_end.h"
#include "common/text.h"
#include "runtime/system/files.h"
#include "runtime/system/process.h"
#include "runtime/system/tasks.h"

namespace kreto::environment {
namespace {

// Applied to both sides of each comparison; the tests in `matches` are exact.
std::string comparable(std::string_view text) { return upper(trim(text)); }

}  // namespace

bool ISAPPRUNNING(Opt<std::string> program, Opt<std::string> title, Opt<bool> toFront,
                  Opt<bool> exactTitle) {
  const std::string wantedProgram = fileNameOf(comparable(program.value_or("")));
  const std::string wantedTitle = comparable(title.value_or(""));
  const auto matches = [&](const std::string& item) {
    if (!wantedProgram.empty() && item == wantedProgram) return true;
    // A blank title matches nothing, in exact mode or not.
    if (wantedTitle.empty()) return false;
    return exactTitle.value_or(true) ? item == wantedTitle : contains(item, wantedTitle);
  };

  for (const Task& task : runningTasks()) {
    // Once a program is named, a title that comes with it is held against the file name too.
    if (!matches(comparable(program ? task.programFileName : task.title))) continue;
    // Only the first match is handled, so at most one window moves.
    if (toFront.value_or(true)) bringToFront(task);
    return true;
  }
  return false;
}

void XRUN_STOP() {
  if (ISAPPRUNNING(programFileName())) endProgram();
}

void RUN_STOP() { XRUN_STOP(); }

void WRUN_STOP(Opt<std::string> title) {
  if (ISAPPRUNNING({}, title)) endProgram();
}

}  // namespace kreto::environment
