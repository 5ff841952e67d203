#include "environment/cleanup.h"

#include <span>

#include "common/text.h"
#include "environment/identity.h"
#include "environment/program_facts.h"
#include "runtime/system/files.h"

namespace kreto::environment {
namespace {

constexpr const char* kReports[] = {"*.TXT", "*.PRN"};
constexpr const char* kTemporaryFiles[] = {"*.TMP", "*.DBF", "*.DBT", "*.NTX", "*.CDX"};
constexpr const char* kWorkFiles[] = {"*.TMP", "*.DBF", "*.NTX", "*.DBT", "*.CDX",
                                      "*.DOK", "*.TAR", "*.VAL", "*.NAL"};

void sweep(const std::string& folder, std::span<const char* const> masks) {
  for (const char* mask : masks) removeFiles(folder + "\\" + mask);
}

/// However the two are spelt: in another letter case, or "D:" and "D:\".
bool currentIsProgramFolder() {
  const std::string current = GDE_SAM();
  return equalsIgnoringCase(current.ends_with('\\') ? folderOf(current) : current, GDE_EXE());
}

void sweepDataFolder(const std::string& folder) {
  sweep(folder, kReports);
  sweep(folder + "\\" + COMPUTER_NAME(), kWorkFiles);

  // In the program folder, the user's folder holds tables that have to last.
  const std::string userFolder = folder + "\\" + USER_NAME();
  if (!currentIsProgramFolder()) sweep(userFolder, kWorkFiles);
  removeFolder(userFolder);
}

void sweepProgramFolder() {
  removeFile(inProgramFolder("GLAVNI.CFG"));
  removeFiles(inProgramFolder("*.PRN"));
  sweep(GDETXT(), kReports);
  sweep(inProgramFolder("TMP"), kTemporaryFiles);

  const std::string userFolder = inProgramFolder(USER_NAME());
  removeFile(userFolder + "\\T.TXT");
  sweep(userFolder + "\\TMP", kTemporaryFiles);
  removeFiles(userFolder + "\\TMP\\*.TXT");
  removeFolder(userFolder + "\\TMP");
}

}  // namespace

void TMP_ISPRAZNI(Opt<std::string> folder) {
  // With a blank folder the masks would begin with a backslash, which is the root of the drive.
  const std::string dataFolder = folder.value_or(GDE_SAM());
  if (!isBlank(dataFolder)) sweepDataFolder(dataFolder);
  sweepProgramFolder();
}

void TAVO() {
  const std::string user = USER_NAME();
  if (!contains("TAVO", user)) return;
  removeFile(inProgramFolder(user));
  removeFile(GDE_SAM() + "\\" + user);
}

}  // namespace kreto::environment
