/*
 * Keeps the setting as the content of a file: anything but blanks means on, so a file that is
 * missing or cannot be read means off. A switch writes the opposite state and announces it only
 * after a successful write.
 */
#include "documents/word_wrap.h"

#include "common/routine.h"
#include "common/text.h"
#include "documents/report_file.h"
#include "messages/short_boxes.h"
#include "runtime/system/files.h"

namespace kreto::documents {
namespace {

constexpr char kSwitchFile[] = "wordwrap";

struct State {
  const char* content;
  const char* notice;
  const char* title;
};

constexpr State kOn{"wordwrap", "Wordwrap je uključen", "ON"};
// Blanks overwrite the old word, which `wrapsWords` then reads as off; the file itself remains.
constexpr State kOff{"          ", "Wordwrap je isključen", "OFF"};

}  // namespace

void WORD_WRAP() {
  const Routine routine;
  const State& next = wrapsWords() ? kOff : kOn;
  if (writeOrReport(kSwitchFile, next.content)) messages::C_PORUKA(next.notice, next.title);
}

bool wrapsWords() { return !isBlank(readFile(kSwitchFile).value_or("")); }

}  // namespace kreto::documents
