#pragma once

#include <functional>

namespace kreto {

/// Sounds a tone; a tick is an eighteenth of a second.
void tone(int hertz, int ticks = 1);

/// Swaps where tones go; an empty function brings the loudspeaker back.
void setToneOutput(std::function<void(int hertz, int ticks)> output);

}  // namespace kreto
