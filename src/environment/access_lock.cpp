/*
 * Picks the code of the requested level, lets a code with a full stop through at once, and
 * otherwise asks a single time and compares. The codes come from a file in the user's folder,
 * which is written from the build's defaults when it does not exist.
 */
#include "environment/access_lock.h"

#include "build_settings.h"
#include "common/memory_variables.h"
#include "common/routine.h"
#include "common/scope_exit.h"
#include "common/text.h"
#include "environment/access_dialog.h"
#include "environment/identity.h"
#include "environment/work_folders.h"
#include "runtime/gui/desktop.h"
#include "runtime/gui/focus.h"
#include "runtime/system/files.h"
#include "runtime/system/system_box.h"
#include "runtime/system/tone.h"

namespace kreto::environment {
namespace {

constexpr int kLevels = 9;
constexpr char kCodeForAnything[] = "0";
constexpr int kRefusalHertz = 4000;

std::vector<std::string> defaultCodes() { return split(KRETO_ACCESS_CODES, ","); }

/// The lines of the user's file that are not empty. A user who has no file gets one.
std::vector<std::string> storedCodes() {
  const std::string path = userFolder() + "\\__";
  if (!fileExists(path)) {
    // The folder must exist before the file can be written into it.
    makeFolder(userFolder());
    replaceFile(path, join(defaultCodes(), kCrLf));
  }
  // Both line end characters become "\n", so "A\r\nB" splits into A, an empty piece and B, and the
  // empty one is erased. An empty line therefore holds no place: the codes after it move up a
  // level.
  std::vector<std::string> codes =
      split(replaceAll(trim(readFile(path).value_or("")), "\r", "\n"), "\n");
  std::erase(codes, "");
  return codes;
}

// Level 3 takes the third code; 0, 10, 2.5 or a text takes the first. If the file has fewer codes
// than the level needs, the first default code applies, not the first one of the file.
std::string codeOf(const Value& level) {
  const Number number = level.isNumber() ? level.asNumber() : Number(1);
  const bool isLevel = number >= 1 && number <= kLevels && number == truncate(number);
  const size_t index = isLevel ? number.toInt() - 1 : 0;
  const std::vector<std::string> codes = storedCodes();
  return index < codes.size() && !isBlank(codes[index]) ? codes[index] : defaultCodes().front();
}

bool opens(const std::string& code, const std::string& typed) {
  // Besides the code itself, the code followed by its own first character is accepted: for "AB"
  // both "AB" and "ABA" open.
  return code == kCodeForAnything || typed == code || typed == code + code.substr(0, 1);
}

}  // namespace

bool C__SIFRA(const Value& level, Opt<std::string> title, Opt<std::string> prompt, Opt<bool> hidden,
              Opt<std::string> confirmCaption, Opt<std::string> cancelCaption) {
  const Routine routine;
  memvar::assign("cUser", USER_NAME());
  const std::string code = codeOf(level);
  if (contains(code, ".")) return true;

  // Created only once a question is certain, it returns the focus to the main window on each way
  // out below, after the refusal box too.
  const ScopeExit focusMainWindow([window = gui::appWindow()] { gui::setAppFocus(window); });
  const Opt<std::string> typed = askForAccessCode(
      {.title = (level.isNil() ? "1" : toText(level)) + ". " + title.value_or("OTKLJUČAJ PROGRAM"),
       .prompt = prompt.value_or("Otključaj program za rad\rUpiši šifru za otključavanje:"),
       .hidden = hidden.value_or(true),
       .confirmCaption = confirmCaption.value_or("Potvrdi"),
       .cancelCaption = cancelCaption.value_or("Prekini")});
  // Cancelling is no wrong code, so it ends without the tone and the box.
  if (!typed) return false;
  if (opens(code, *typed)) return true;

  tone(kRefusalHertz);
  showSystemBox({.text = "NEISPRAVNA ŠIFRA", .title = "STOP", .icon = SystemBox::Icon::Stop});
  return false;
}

void C__SIFRA_HELP() {}

}  // namespace kreto::environment
