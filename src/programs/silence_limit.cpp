#include "programs/silence_limit.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "runtime/system/windows_internet.h"

namespace kreto::programs {
namespace {

struct Pending {
  std::mutex mutex;
  std::condition_variable answered;
  std::optional<InternetReply> reply;
};

std::string lastResponse() {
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

bool InternetReply::isRefusal() const {
  return !succeeded && error == ERROR_INTERNET_EXTENDED_ERROR;
}

bool InternetReply::timedOut() const { return !succeeded && error == ERROR_INTERNET_TIMEOUT; }

InternetReply withinSilenceLimit(std::function<bool()> call, bool wantsResponse) {
  const auto pending = std::make_shared<Pending>();
  std::thread worker([pending, call = std::move(call), wantsResponse] {
    InternetReply reply{.succeeded = call()};
    reply.error = reply.succeeded ? 0 : GetLastError();
    if (wantsResponse) reply.response = lastResponse();
    const std::lock_guard lock(pending->mutex);
    pending->reply = std::move(reply);
    pending->answered.notify_one();
  });
  std::unique_lock lock(pending->mutex);
  if (!pending->answered.wait_for(lock, kSilenceLimit,
                                  [&] { return pending->reply.has_value(); })) {
    worker.detach();
    return {.error = ERROR_INTERNET_TIMEOUT};
  }
  lock.unlock();
  worker.join();
  return *pending->reply;
}

}  // namespace kreto::programs
