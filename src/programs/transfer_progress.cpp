#include "programs/transfer_progress.h"

#include <algorithm>

#include "common/adapter.h"
#include "runtime/gui/window.h"
#include "runtime/system/clock.h"

namespace kreto::programs {
namespace {

namespace chrono = std::chrono;

constexpr gui::Event kProgressEvent{static_cast<int>(gui::Event::User) + 501};

enum Element {
  kStatus,
  kBlockBytes,
  kBytesSoFar,
  kPerCent,
  kRate,
  kAverageRate,
  kTimeLeft,
  kAverageTimeLeft,
  kFailedTries,
  kFinished,
};

Block blockFor(const Value& target) {
  if (target.isBlock()) return target.asBlock();
  const gui::Part window = target.objectOf<gui::XbpWindow>();
  if (!window) failWrongType("what is to be notified", "a code block or a window", target);
  return block([window](const Value& report) { window->post(kProgressEvent, report); });
}

std::string twoDigitsAtLeast(std::int64_t number) {
  return (number < 10 ? "0" : "") + std::to_string(number);
}

std::string SECS2TIME(double seconds) {
  const chrono::hh_mm_ss time(chrono::seconds(static_cast<std::int64_t>(seconds)));
  return twoDigitsAtLeast(time.hours().count()) + ":" + twoDigitsAtLeast(time.minutes().count()) +
         ":" + twoDigitsAtLeast(time.seconds().count());
}

/// What took no measurable time counts as one hundredth of a second.
double secondsOf(TransferProgress::Clock::duration time) {
  return chrono::duration<double>(std::max(chrono::floor<Hundredths>(time), Hundredths(1))).count();
}

Number fraction(double value) { return {value, Number::kDefaultDecimals}; }

}  // namespace

TransferProgress::TransferProgress(const Value& target)
    : target_(blockFor(target)), report_{status_,      0, 0,   Number(0, 1), 0, 0, SECS2TIME(0),
                                         SECS2TIME(0), 0, true} {}

void TransferProgress::start(std::int64_t size) {
  size_ = size;
  report_[kFinished] = false;
  notify(TransferStatus::Running);
  start_ = Clock::now();
}

void TransferProgress::tryFailed(TransferStatus status, int failedTries) {
  report_[kFailedTries] = failedTries;
  notify(status);
}

void TransferProgress::trySucceeded() {
  status_ = TransferStatus::Running;
  report_[kFailedTries] = 0;
}

void TransferProgress::blockMoved(std::int64_t bytes, Clock::time_point writeStart) {
  moved_ += bytes;
  const Clock::time_point now = Clock::now();
  const double moved = static_cast<double>(moved_);
  const double left = static_cast<double>(bytesLeft());
  const double rate = moved / secondsOf(now - writeStart);
  const double averageRate = moved / secondsOf(now - start_);

  report_[kBlockBytes] = bytes;
  report_[kBytesSoFar] = moved_;
  report_[kPerCent] = fraction(100 * moved / static_cast<double>(size_));
  report_[kRate] = fraction(rate);
  report_[kAverageRate] = fraction(averageRate);
  report_[kTimeLeft] = SECS2TIME(left / rate);
  report_[kAverageTimeLeft] = SECS2TIME(left / averageRate);
  notify(TransferStatus::Running);
}

void TransferProgress::finish(TransferStatus status) {
  report_[kFinished] = true;
  notify(status);
}

void TransferProgress::notify(TransferStatus status) {
  status_ = status;
  report_[kStatus] = status;
  target_(report_);
}

}  // namespace kreto::programs
