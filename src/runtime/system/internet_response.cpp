#include "runtime/system/internet_response.h"

#include <utility>

#include "runtime/system/swappable.h"
#include "runtime/system/windows_internet.h"

namespace kreto {
namespace {

std::string asRecorded(std::string recorded) { return recorded; }

Swappable<std::string(std::string)>& responseReading() {
  static auto& reading = *new Swappable<std::string(std::string)>(asRecorded);
  return reading;
}

std::string recordedResponse() {
  DWORD error = 0;
  DWORD length = 0;
  KRETO_WININET(InternetGetLastResponseInfoA)(&error, nullptr, &length);
  std::string response(length + 1, '\0');
  length = static_cast<DWORD>(response.size());
  if (!KRETO_WININET(InternetGetLastResponseInfoA)(&error, response.data(), &length)) return {};
  response.resize(length);
  return response;
}

}  // namespace

std::string lastInternetResponse() { return responseReading().get()(recordedResponse()); }

void swapInternetResponseReading(std::function<std::string(std::string recorded)> reading) {
  responseReading().set(std::move(reading));
}

}  // namespace kreto
