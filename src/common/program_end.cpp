#include "common/program_end.h"

#include <cstdlib>
#include <mutex>
#include <vector>

namespace kreto {
namespace {

struct EndSteps {
  std::mutex mutex;
  std::vector<std::function<void()>> steps;
};

EndSteps& endSteps() {
  static auto& state = *new EndSteps;
  return state;
}

std::function<void()> takeLastStep() {
  const std::lock_guard lock(endSteps().mutex);
  auto& steps = endSteps().steps;
  if (steps.empty()) return {};
  std::function<void()> step = std::move(steps.back());
  steps.pop_back();
  return step;
}

// Each step is taken off the list first, so one that fails and ends the program anew is not
// repeated.
void runEndSteps() {
  while (const auto step = takeLastStep()) step();
}

const struct RunOnUnload {
  ~RunOnUnload() { runEndSteps(); }
} runOnUnload;

}  // namespace

void atProgramEnd(std::function<void()> step) {
  const std::lock_guard lock(endSteps().mutex);
  endSteps().steps.push_back(std::move(step));
}

void endProgram(int exitCode) {
  runEndSteps();
  std::exit(exitCode);
}

}  // namespace kreto
