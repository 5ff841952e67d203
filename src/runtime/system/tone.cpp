#include "runtime/system/tone.h"

#include <windows.h>

#include "runtime/system/swappable.h"

namespace kreto {
namespace {

constexpr DWORD kMillisecondsPerTick = 1000 / 18;

/// A computer that cannot sound the tone stays silent.
void loudspeaker(int hertz, int ticks) {
  if (ticks > 0) Beep(hertz, ticks * kMillisecondsPerTick);
}

Swappable<void(int, int)>& outputInUse() {
  static auto& output = *new Swappable<void(int, int)>(loudspeaker);
  return output;
}

}  // namespace

void tone(int hertz, int ticks) { outputInUse().get()(hertz, ticks); }

void setToneOutput(std::function<void(int hertz, int ticks)> output) {
  outputInUse().set(std::move(output));
}

}  // namespace kreto
