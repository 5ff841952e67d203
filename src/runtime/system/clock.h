#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "common/date.h"

namespace kreto {

using Hundredths = std::chrono::duration<int, std::centi>;

/// A local date and time of day.
struct Moment {
  Date date;
  Hundredths sinceMidnight{0};

  /// "hh:mm:ss"
  std::string timeText() const;
};

Moment now();
inline Date today() { return now().date; }

/// Holds up the calling thread for at least this long.
void pauseFor(Hundredths duration);

/// Swaps the source of `now`; an empty function brings the system's clock back.
void setClock(std::function<Moment()> clock);

}  // namespace kreto
