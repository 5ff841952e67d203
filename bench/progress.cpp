/*
 * Times a million PROGRES2 calls, framed by PROGRES1 and PROGRES3, against as many CFG_CITANJE
 * calls, and shows the ratio without a limit.
 */
#include <kreto/kreto.h>

#include "bench/bench.h"

namespace kreto::bench {
namespace {

constexpr int kSteps = 1'000'000;

void step() {
  PROGRES1(kSteps);
  for (int i = 0; i < kSteps; ++i) PROGRES2();
  PROGRES3();
}

void callBare() {
  for (int i = 0; i < kSteps; ++i) CFG_CITANJE();
}

const Row row("a million PROGRES2 / bare export calls", kReport,
              [] { return bestOf(5, step, callBare); });

}  // namespace
}  // namespace kreto::bench
