#pragma once

#include <windows.h>
// After windows.h
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/files.h"
#include "support/host.h"
#include "support/wait.h"

namespace kreto::test {

/// Packs the files, which must lie in one folder, into a new archive with the folder's 7za.exe.
inline void makeArchive(const std::string& archive, const std::vector<std::string>& files) {
  std::vector<std::string> arguments = {"a", archive};
  arguments.insert(arguments.end(), files.begin(), files.end());
  ASSERT_EQ(Host(environmentVariable("KRETO_EXTRACTOR"), {.arguments = arguments}).wait(), 0);
}

/// The ids of the programs that `host` started.
inline std::vector<DWORD> startedBy(const Host& host) {
  std::vector<DWORD> started;
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32W process{.dwSize = sizeof process};
  for (BOOL more = Process32FirstW(snapshot, &process); more;
       more = Process32NextW(snapshot, &process)) {
    if (process.th32ParentProcessID == host.id()) started.push_back(process.th32ProcessID);
  }
  CloseHandle(snapshot);
  return started;
}

/// Waits until every program that the ended `host` started has ended too.
inline void waitForWhatItStarted(const Host& host) {
  std::vector<HANDLE> started;
  for (const DWORD id : startedBy(host)) {
    if (const HANDLE child = OpenProcess(SYNCHRONIZE, FALSE, id)) started.push_back(child);
  }
  for (const HANDLE child : started) {
    waitUntil([&] { return WaitForSingleObject(child, 0) == WAIT_OBJECT_0; }, "its interpreter");
    CloseHandle(child);
  }
}

}  // namespace kreto::test
