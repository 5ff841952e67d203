#include "programs/silence_limit.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <optional>
#include <thread>

#include "common/text.h"
#include "runtime/system/internet_response.h"
#include "runtime/system/windows_internet.h"

namespace kreto::programs {
namespace {

/// A transfer makes a call for every block. Handing each over with a wait of the system costs
/// several times the call itself, so each side first looks for the other's answer for this long.
constexpr auto kSpin = std::chrono::microseconds(200);

/// Whether `ready` came true within the spin.
template <class Ready>
bool spinUntil(Ready ready) {
  const auto end = std::chrono::steady_clock::now() + kSpin;
  while (!ready()) {
    if (std::chrono::steady_clock::now() > end) return false;
    YieldProcessor();
  }
  return true;
}

/// The calls of each site that were given up and have not returned, in the whole process.
class HangingCalls {
 public:
  using Clock = std::chrono::steady_clock;

  bool isFrozen(const std::string& site) {
    const std::lock_guard lock(mutex_);
    const auto found = sites_.find(site);
    if (found == sites_.end() || found->second.hanging < kMostCallsLeftHanging) return false;
    // A site may have recovered while its calls still hang, which under Wine may be for good.
    return found->second.hanging >= kMostThreadsLeftHanging ||
           Clock::now() - found->second.lastGivenUp < kSilenceLimit;
  }
  void add(const std::string& site) {
    const std::lock_guard lock(mutex_);
    Site& calls = sites_[site];
    ++calls.hanging;
    calls.lastGivenUp = Clock::now();
  }
  void remove(const std::string& site) {
    const std::lock_guard lock(mutex_);
    if (--sites_[site].hanging == 0) sites_.erase(site);
  }

 private:
  struct Site {
    int hanging = 0;
    Clock::time_point lastGivenUp;
  };

  std::mutex mutex_;
  std::map<std::string, Site> sites_;
};

/// Never destroyed, since a hanging call may return while the process ends.
HangingCalls& hangingCalls() {
  static HangingCalls& calls = *new HangingCalls;
  return calls;
}

}  // namespace

/// Shared by the session and the thread, which outlives the session when a call holds it up. A
/// side that waits on `changed` says so first, and the other side wakes it only then.
struct SilenceLimit::Worker {
  enum Phase { Idle, Asked, Answered, Ending };

  std::string site;
  std::function<bool()> call;
  bool wantsResponse = false;
  InternetReply reply;
  std::atomic<Phase> phase = Idle;
  std::atomic<bool> callerWaits = false;
  std::atomic<bool> workerWaits = false;
  std::mutex mutex;
  std::condition_variable changed;
  std::thread thread;

  void moveTo(Phase next, const std::atomic<bool>& otherWaits) {
    phase = next;
    if (otherWaits) {
      const std::lock_guard lock(mutex);
      changed.notify_all();
    }
  }

  /// Waits for any of the phases; false when `limit` passed first. Without a limit it waits for
  /// good.
  bool await(std::atomic<bool>& waits, std::optional<std::chrono::steady_clock::duration> limit,
             std::initializer_list<Phase> phases) {
    const auto reached = [&] {
      const Phase now = phase;
      return std::ranges::find(phases, now) != phases.end();
    };
    if (spinUntil(reached)) return true;
    std::unique_lock lock(mutex);
    waits = true;
    bool done = true;
    if (limit) {
      done = changed.wait_for(lock, *limit, reached);
    } else {
      changed.wait(lock, reached);
    }
    waits = false;
    return done;
  }

  /// The last reply is read on the thread of the call, which is where Windows keeps it.
  static void serve(const std::shared_ptr<Worker>& self) {
    for (;;) {
      self->await(self->workerWaits, {}, {Asked, Ending});
      if (self->phase == Ending) return;
      InternetReply reply{.succeeded = self->call()};
      reply.error = reply.succeeded ? 0 : GetLastError();
      if (self->wantsResponse || !reply.succeeded) reply.response = lastInternetResponse();
      self->call = nullptr;
      self->reply = std::move(reply);
      Phase asked = Asked;
      // A caller that gave up has set Ending meanwhile, and nobody waits for the answer.
      if (!self->phase.compare_exchange_strong(asked, Answered)) {
        hangingCalls().remove(self->site);
        return;
      }
      if (self->callerWaits) {
        const std::lock_guard lock(self->mutex);
        self->changed.notify_all();
      }
    }
  }
};

int InternetReply::code() const {
  constexpr size_t kDigits = 3;
  const bool numbered = response.size() >= kDigits &&
                        std::all_of(response.begin(), response.begin() + kDigits, isDigit);
  return numbered ? std::stoi(response.substr(0, kDigits)) : 0;
}

InternetReply::Kind InternetReply::kind() const {
  constexpr int kCodesOfAKind = 100;
  const int firstDigit = code() / kCodesOfAKind;
  return firstDigit >= static_cast<int>(Kind::Preliminary) &&
                 firstDigit <= static_cast<int>(Kind::PermanentFailure)
             ? static_cast<Kind>(firstDigit)
             : Kind::None;
}

bool InternetReply::isRefusal() const {
  return !succeeded && error == ERROR_INTERNET_EXTENDED_ERROR && kind() == Kind::PermanentFailure;
}

bool InternetReply::timedOut() const { return !succeeded && error == ERROR_INTERNET_TIMEOUT; }

SilenceLimit::~SilenceLimit() {
  if (!worker_) return;
  worker_->moveTo(Worker::Ending, worker_->workerWaits);
  worker_->thread.join();
}

InternetReply SilenceLimit::run(std::function<bool()> call, bool wantsResponse,
                                const std::function<bool()>& progress, bool reachesServer) {
  using Clock = std::chrono::steady_clock;
  const std::lock_guard turn(turn_);
  if (!worker_) {
    if (hangingCalls().isFrozen(site_)) {
      return {.error = ERROR_INTERNET_TIMEOUT, .ran = false, .givenUp = true};
    }
    worker_ = std::make_shared<Worker>();
    worker_->site = site_;
    worker_->thread = std::thread(Worker::serve, worker_);
  }
  Worker& worker = *worker_;
  worker.call = std::move(call);
  worker.wantsResponse = wantsResponse;
  worker.moveTo(Worker::Asked, worker.workerWaits);
  const auto heard = [&] {
    // Windows' own waits for a reply end in a time-out too, which is no word of the server.
    if (fromLastWord_ && reachesServer && !worker.reply.timedOut()) lastWord_ = Clock::now();
    worker.phase = Worker::Idle;
    return std::move(worker.reply);
  };
  Clock::time_point deadline = Clock::now() + patience_;
  if (fromLastWord_ && lastWord_) {
    deadline = std::max(*lastWord_ + patience_, Clock::now() + kLeastPatience);
  }
  for (;;) {
    const Clock::duration left = std::max(deadline - Clock::now(), Clock::duration::zero());
    if (worker.await(worker.callerWaits,
                     progress ? std::min<Clock::duration>(left, kProgressCheck) : left,
                     {Worker::Answered})) {
      return heard();
    }
    if (progress && progress()) {
      lastWord_ = Clock::now();
      deadline = *lastWord_ + patience_;
    } else if (Clock::now() >= deadline) {
      break;
    }
  }
  // Counted before the thread may see that it was given up.
  hangingCalls().add(site_);
  Worker::Phase asked = Worker::Asked;
  if (!worker.phase.compare_exchange_strong(asked, Worker::Ending)) {
    // The answer came just as the limit passed.
    hangingCalls().remove(site_);
    return heard();
  }
  // The thread ends by itself once the call returns, if ever.
  worker.thread.detach();
  worker_.reset();
  return {.error = ERROR_INTERNET_TIMEOUT, .givenUp = true};
}

}  // namespace kreto::programs
