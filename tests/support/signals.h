#pragma once

// The two things that a test may swap: the clock and the tone output.

#include <utility>
#include <vector>

#include "runtime/system/clock.h"
#include "runtime/system/tone.h"

namespace kreto::test {

/// Holds the run-time's clock still while it lives.
class StoppedClock {
 public:
  StoppedClock(Date date, int hour, int minute, int second, int hundredths = 0) {
    using namespace std::chrono;
    const Moment moment{date, duration_cast<Hundredths>(hours(hour) + minutes(minute) +
                                                        seconds(second) + Hundredths(hundredths))};
    setClock([moment] { return moment; });
  }
  ~StoppedClock() { setClock({}); }
};

/// Hears the tones in place of the loudspeaker while it lives.
class Listener {
 public:
  /// Hertz and ticks.
  using Tones = std::vector<std::pair<int, int>>;

  Listener() {
    setToneOutput([this](int hertz, int ticks) { heard_.emplace_back(hertz, ticks); });
  }
  ~Listener() { setToneOutput({}); }

  /// The tones since the last time that it was asked.
  Tones heard() { return std::exchange(heard_, {}); }

 private:
  Tones heard_;
};

}  // namespace kreto::test
