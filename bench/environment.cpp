/*
 * Measures two costs of the library: starting a program that uses it, and calling a function
 * through its export. The first row runs whole processes and waits for their ends, with an empty
 * program as the rival. The second calls the same function by two routes in long loops and reduces
 * the times to a single call.
 */
#include <kreto/kreto.h>
#include <kreto/system.h>
#include <windows.h>

#include <stdexcept>

#include "bench/bench.h"
#include "environment/barcodes.h"
#include "runtime/system/handle.h"

namespace kreto::bench {
namespace {

constexpr int kRounds = 30;
constexpr int kCalls = 20'000;
constexpr char kArticle[] = "590123412345";

/// Without a console, whose start would hide the difference.
void runHost(const std::string& name) {
  STARTUPINFOW startup{.cb = sizeof startup};
  PROCESS_INFORMATION started;
  if (!CreateProcessW(toWide(hostPath(name)).c_str(), nullptr, nullptr, nullptr, FALSE,
                      DETACHED_PROCESS, nullptr, nullptr, &startup, &started)) {
    throw std::runtime_error("cannot start " + name);
  }
  const OwnedHandle process(started.hProcess);
  const OwnedHandle thread(started.hThread);
  WaitForSingleObject(process.get(), INFINITE);
  DWORD exitCode;
  // A host that fails early would otherwise count as a very fast one.
  if (!GetExitCodeProcess(process.get(), &exitCode) || exitCode != 0) {
    throw std::runtime_error(name + " failed");
  }
}

const Row startUp("start-up with BAZA / empty program", 1.5, [] {
  // Set before the hosts start, because a child process inherits its parent's environment.
  setEnvironmentVariable("PAT", "exe");
  return bestOf(
      kRounds, [] { runHost("starting_host"); }, [] { runHost("empty_program"); });
});

const Row exportCall("call through an export / typed call", kReport, [] {
  const auto [exported, typed, unit] = bestOf(
      kRounds,
      [] {
        for (int call = 0; call < kCalls; ++call) BARCOD13_KONTROLNIBROJ(kArticle);
      },
      [] {
        for (int call = 0; call < kCalls; ++call) environment::BARCOD13_KONTROLNIBROJ(kArticle);
      });
  // Dividing both sides leaves the ratio as it is and shows the time of one call: 0.002 s for
  // 20,000 calls appears as 100.00 ns.
  return Measurement{exported / kCalls, typed / kCalls};
});

}  // namespace
}  // namespace kreto::bench
