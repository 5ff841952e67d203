#include "messages/call_stack.h"

#include <algorithm>

#include "common/routine.h"
#include "common/text.h"
#include "runtime/system/system_box.h"

namespace kreto::messages {

std::string PRG_LINE(Opt<int> depth, const Value& show) {
  const Routine routine;
  constexpr int kDeepest = 999;
  std::string text;
  for (int level = 0; level <= std::min(depth.value_or(10), kDeepest); ++level) {
    text += (level < 10 ? "0" : "") + std::to_string(level) + " " + CallStack::entry(level) + kCrLf;
  }
  if (show.isNil() || show == Value(1)) {
    showSystemBox({.text = text, .title = "LEVEL PROGRAM (LINE)", .style = SystemBox::kInFront});
  }
  return text;
}

}  // namespace kreto::messages
