/*
 * Offers two interactive copy commands, which ask for a target, copy and tell the outcome in a
 * system box. `KOPIRAJ` checks the source folder before it asks for a drive, then finds or makes
 * the target folder and hands the listing and copying to `copyFiles`. `KOPIRAJ_NA_DRAJV` takes
 * exactly two files and copies them itself to a drive or folder that the user types. An empty
 * answer ends either command without a box.
 */
#include "environment/copying.h"

#include "common/routine.h"
#include "common/scope_exit.h"
#include "common/text.h"
#include "environment/program_facts.h"
#include "messages/wait_display.h"
#include "runtime/gui/file_dialog.h"
#include "runtime/system/files.h"
#include "runtime/system/keyboard.h"
#include "runtime/system/system_box.h"
#include "settings/input_dialog.h"

namespace kreto::environment {
namespace {

constexpr int kDriveLength = 1;
constexpr int kLongestTarget = 50;

/// Whether all were copied. One that fails does not keep the others from their turn.
bool copyFiles(const std::string& source, const std::string& mask, const std::string& target) {
  const auto files = tryListFiles(source + "\\" + mask);
  // A listing that fails ends here, before the wait display opens. An empty list goes on and
  // counts as success, since no copy has failed.
  if (!files) return false;

  messages::EC_P();
  // Tied to the scope, so the wait display is closed however the loop is left.
  const ScopeExit endWait([] { messages::EC_K(); });
  bool allCopied = true;
  for (const FileEntry& file : *files) {
    // `&=` evaluates the copy even when `allCopied` is already false; `allCopied && copyFile(...)`
    // would skip all files after the first failure.
    allCopied &= copyFile(source + "\\" + file.name, target + "\\" + file.name);
  }
  return allCopied;
}

}  // namespace

bool KOPIRAJ(Opt<std::string> source, Opt<std::string> backupName, Opt<std::string> mask,
             Opt<std::string> title, Opt<bool> showCopies) {
  const Routine routine;
  const auto tell = [&](const std::string& text, SystemBox::Icon icon) {
    showSystemBox({.text = text, .title = title.value_or("Kopiranje:"), .icon = icon});
  };

  const std::string folder = source.value_or(GDE_SAM());
  // The added backslash makes "D:" mean the root of the drive, not the drive's current folder.
  if (!folderExists(folder + "\\")) {
    tell("Ne postoji lokacija podataka\r" + folder, SystemBox::Icon::Stop);
    return false;
  }
  const std::string drive =
      settings::C_ZADAJ("KOPIRANJE NA DRAJV: A,B,C,D,E...", "A", kDriveLength);
  if (drive.empty()) return false;

  // The answer is used as a bare drive letter: "E" with the backup name "ARHIVA" gives
  // "E:\ARHIVA".
  const std::string target = drive + ":\\" + backupName.value_or("KOPIJA");
  // The folder is made only when it is not there yet, so a second backup goes into the same one.
  // Without a target, the next condition never gets to `copyFiles`.
  const bool hasTarget = folderExists(target) || makeFolder(target);
  if (!hasTarget || !copyFiles(folder, mask.value_or("*.*"), target)) {
    tell("Nemoguće kopiranje na:\r" + target, SystemBox::Icon::Stop);
    return false;
  }
  tell("Kopirano na:\r" + target, SystemBox::Icon::None);
  if (showCopies.value_or(false)) gui::chooseFileToOpen(target);
  // Keys pressed during the copying or the boxes would otherwise be left for the caller's next
  // input.
  clearTypeAhead();
  return true;
}

// Both names serve as the source path and, behind the prefix, as the target path, so they have to
// be plain file names without a folder.
void KOPIRAJ_NA_DRAJV(const std::string& first, const std::string& second) {
  const Routine routine;
  if (!fileExists(first) || !fileExists(second)) return;
  const std::string answer = settings::C_ZADAJ("Snimi na drajv C,D,E,F...", "", kLongestTarget);
  if (answer.empty()) return;

  // A single character is taken for a drive and anything longer for a folder: "E" gives "E:\", and
  // "D:\ARHIVA" gives "D:\ARHIVA\".
  const std::string prefix = answer + (answer.size() == kDriveLength ? ":\\" : "\\");
  bool copied = copyFile(second, prefix + second);
  // `first` is copied even when `second` has failed. The box names both targets under one title,
  // which is the good one only when both copies succeeded.
  copied &= copyFile(first, prefix + first);
  showSystemBox({.text = prefix + second + kCrLf + prefix + first,
                 .title = copied ? "KOPIRANO NA:" : "NIJE KOPIRANO NA:",
                 .icon = copied ? SystemBox::Icon::Information : SystemBox::Icon::Stop,
                 .style = SystemBox::kInFront});
}

}  // namespace kreto::environment
