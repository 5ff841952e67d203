/*
 * Compares GLISTA's progress display with writing the step number straight to the console. Both
 * sides go through the same 100,000 steps in alternating runs of 500, and the row's figures are
 * the sums of those runs.
 */
#include <kreto/kreto.h>
#include <windows.h>

#include "bench/bench.h"

namespace kreto::bench {
namespace {

constexpr int kSteps = 100'000;
/// The two take turns in short runs, so that both meet the same load of the machine.
constexpr int kStepsInTurn = 500;

void stepThroughLibrary(int first) {
  // The total passed is one more than the last step, so no call reaches it.
  for (int step = first; step < first + kStepsInTurn; ++step) GLISTA(step, kSteps + 1);
}

void writeByHand(HANDLE output, int first) {
  for (int step = first; step < first + kStepsInTurn; ++step) {
    const std::wstring count = std::to_wstring(step);
    DWORD written;
    if (!WriteConsoleOutputCharacterW(output, count.data(), count.size(), {0, 0}, &written)) {
      fail("the console cannot be written");
    }
  }
}

const Row row("GLISTA / one console write a step", 1.5, [] {
  GLISTAB();
  // CONOUT$ names the console itself, even when standard output is redirected.
  const HANDLE output = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
  Measurement total;
  // The runs start at 1, 501 and so on up to 99,501, which makes 200.
  for (int first = 1; first <= kSteps; first += kStepsInTurn) {
    total.ours += secondsOf([&] { stepThroughLibrary(first); });
    total.rival += secondsOf([&] { writeByHand(output, first); });
  }
  CloseHandle(output);
  return total;
});

}  // namespace
}  // namespace kreto::bench
