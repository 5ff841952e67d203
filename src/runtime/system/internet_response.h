#pragma once

#include <functional>
#include <string>

namespace kreto {

/// The server's last reply that Windows' internet library recorded for the calling thread, as
/// `InternetGetLastResponseInfoA` gives it; empty without one.
std::string lastInternetResponse();

/// Puts `reading` between what Windows recorded and what `lastInternetResponse` gives. A test swaps
/// it to leave a reply that Windows may not replace; an empty function brings Windows' own back.
void swapInternetResponseReading(std::function<std::string(std::string recorded)> reading);

}  // namespace kreto
