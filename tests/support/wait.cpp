/*
 * Keeps a test from hanging. waitUntil polls a condition on the caller's thread, while the
 * watchdog thread looks at the deadline and at unattended boxes; both give up through abandonTest,
 * which ends the process. They share the limit and the deadline as atomics, which setTimeLimit
 * replaces while the watchdog runs.
 */
#include "support/wait.h"

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "support/desktop.h"

namespace kreto::test {
namespace {

constexpr ULONGLONG kFirstLimitMs = 60'000;
constexpr DWORD kWatchIntervalMs = 100;
// A test may start a second process first and turn to the desktop afterwards.
constexpr ULONGLONG kForeignBoxGraceMs = 3'000;

std::atomic<ULONGLONG> limitMs = kFirstLimitMs;
std::atomic<ULONGLONG> deadline = GetTickCount64() + kFirstLimitMs;
const HANDLE programEnds = CreateEventW(nullptr, TRUE, FALSE, nullptr);

// This process joins the job itself, so that the children it starts later belong to it from their
// first moment.
void bindChildProcesses() {
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  const HANDLE job = CreateJobObjectW(nullptr, nullptr);  // Closed by the end of the process.
  if (!SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits) ||
      !AssignProcessToJobObject(job, GetCurrentProcess())) {
    abandonTest("no job object could be made");
  }
}

void watch() {
  ULONGLONG lastQuiet = GetTickCount64();
  while (WaitForSingleObject(programEnds, kWatchIntervalMs) == WAIT_TIMEOUT) {
    const ULONGLONG now = GetTickCount64();
    if (now > deadline) abandonTest("the time limit has passed");
    const auto box = Desktop::unattendedBox();
    // Every look without a box restarts the grace period. A box of this process ends the test at
    // once, one of another process only after more than 3 seconds.
    if (!box) {
      lastQuiet = now;
    } else if (box->processId() == GetCurrentProcessId() || now - lastQuiet > kForeignBoxGraceMs) {
      abandonTest("a box that nobody expected");
    }
  }
}

}  // namespace

void waitUntil(const std::function<bool()>& condition, const std::string& what,
               std::source_location where) {
  const ULONGLONG start = GetTickCount64();
  while (!condition()) {
    const ULONGLONG waited = GetTickCount64() - start;
    // With the limit of 60 seconds, one wait gives up after 30, so that the place and the
    // condition can be reported before the watchdog's general message.
    if (waited > limitMs / 2) {
      abandonTest(std::string(where.file_name()) + ":" + std::to_string(where.line()) +
                  ": waited in vain for " + what);
    }
    Sleep(waited < 100 ? 1 : 10);
  }
}

void setTimeLimit(std::chrono::seconds limit) {
  limitMs = std::chrono::milliseconds(limit).count();
  deadline = GetTickCount64() + limitMs;
}

void abandonTest(const std::string& reason) {
  static std::atomic_flag abandoned;
  // A second caller sleeps here until the first has ended the process, so only one reason is
  // printed.
  if (abandoned.test_and_set()) Sleep(INFINITE);
  std::fflush(stdout);
  std::fprintf(stderr, "\nTEST ABANDONED: %s\n%s", reason.c_str(), Desktop::describe().c_str());
  std::fflush(stderr);
  screenshot("abandoned");
  TerminateProcess(GetCurrentProcess(), 1);
  __builtin_unreachable();
}

void startWatchdog() {
  bindChildProcesses();
  // Joined at exit: a thread that is cut down inside a window function can take Wine with it.
  static std::jthread watchdog(watch);
  // Exit handlers run in reverse order, so this one, registered after the thread was made, runs
  // before its join. The other way round, the join would wait for a loop that nobody had told to
  // end.
  std::atexit([] { SetEvent(programEnds); });
}

}  // namespace kreto::test
