// How an error that no handler took reaches the user.

#include "common/error.h"
#include "common/text.h"
#include "runtime/system/process.h"
#include "runtime/system/standard_streams.h"
#include "runtime/system/system_box.h"

namespace kreto {
namespace {

void showError(const Error& error) {
  const SystemBox box{.text = error.text() + kCrLf + kCrLf + error.callStack,
                      .title = programFileName() + ": run-time error",
                      .icon = SystemBox::Icon::Stop,
                      .style = SystemBox::kInFront};
  // When `attempt` reports an error from showing the box, the same text goes out as an error line
  // with plain line feeds.
  if (attempt([&] { showSystemBox(box); })) printErrorLine(replaceAll(box.text, kCrLf, "\n"));
}

// The comma expression registers `showError` during static initialization; the bool merely gives
// that call a place.
[[maybe_unused]] const bool kInstalledAtLoad = (setErrorDisplay(showError), true);

}  // namespace
}  // namespace kreto
