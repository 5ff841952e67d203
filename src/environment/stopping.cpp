#include "environment/stopping.h"

#include "common/memory_variables.h"
#include "common/object.h"
#include "common/program_end.h"
#include "common/routine.h"
#include "runtime/system/system_box.h"

namespace kreto::environment {
namespace {

constexpr int kCallersShown = 3;

std::string lineOfCaller(int level) { return std::to_string(CallStack::line(level)); }

}  // namespace

void QUIT_QUIT() {
  const Routine routine;
  const Value session = memvar::find("oSession");
  if (session.isObject()) session.asObject()->send("disconnect");
  endProgram();
}

void PREKID(const Value& value) {
  const Routine routine;
  std::string text = toText(value) + "\r-------------------------------------------\r";
  for (int level = 1; level <= kCallersShown; ++level) {
    text += CallStack::name(level) + " --- " + lineOfCaller(level) + "\r";
  }
  showSystemBox({.text = text + " ", .title = "PREKID --- " + lineOfCaller(1)});
}

}  // namespace kreto::environment
