/*
 * Walks the bit mask of present drive letters and asks Windows for each one's sizes, while its
 * error prompts are held off until return.
 */
#include "runtime/system/drives.h"

#include <windows.h>

#include "common/scope_exit.h"
#include "common/text.h"

namespace kreto {

std::vector<Drive> logicalDrives() {
  // Else Windows asks the user to put a medium into an empty drive.
  const UINT errorMode = SetErrorMode(SEM_FAILCRITICALERRORS);
  const ScopeExit putBack([&] { SetErrorMode(errorMode); });

  std::vector<Drive> drives;
  const DWORD present = GetLogicalDrives();
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (!(present >> (letter - 'A') & 1)) continue;
    Drive& drive = drives.emplace_back(Drive{.root = letter + std::string(":\\")});
    ULARGE_INTEGER free;
    ULARGE_INTEGER total;
    if (GetDiskFreeSpaceExW(toWide(drive.root).c_str(), &free, &total, nullptr)) {
      drive.totalBytes = total.QuadPart;
      drive.freeBytes = free.QuadPart;
    }
  }
  return drives;
}

}  // namespace kreto
