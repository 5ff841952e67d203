#pragma once

#include <chrono>
#include <cstdint>

#include "common/value.h"

namespace kreto::programs {

enum class TransferStatus {
  NotStarted = 0,
  Complete = 1,
  LocalFileNotOpened = 2,
  LocalReadFailed = 4,
  LocalWriteFailed = 8,
  RemoteFileNotOpened = 17,
  RemoteReadFailed = 20,
  RemoteWriteFailed = 24,
  BrokenOff = 240,
  /// As the final status: the server's file was not of the size that it had listed.
  Running = 255,
};

/// Tells a host how far a block transfer is, always in the same array of ten:
///
///      1  the `TransferStatus`
///      2  the bytes of the last block
///      3  the bytes so far
///      4  per cent done
///      5  the bytes so far, divided by the seconds that the last block took to write
///      6  the bytes so far, divided by the seconds since the start
///      7  the time left at the rate 5, as "hh:mm:ss"
///      8  the time left at the rate 6
///      9  the failed tries of the current step
///     10  true in the last notification only
///
/// A code block is evaluated with the array. A window has it posted with the event 134218229.
class TransferProgress {
 public:
  using Clock = std::chrono::steady_clock;

  /// Any other target is a run-time error.
  explicit TransferProgress(const Value& target);

  std::int64_t bytesLeft() const { return size_ - moved_; }
  TransferStatus status() const { return status_; }

  /// Takes back what the failed tries before it have reported.
  void trySucceeded();

  // Each of these notifies the target once.
  void start(std::int64_t size);
  void tryFailed(TransferStatus status, int failedTries);
  void blockMoved(std::int64_t bytes, Clock::time_point writeStart);
  void finish(TransferStatus status);

 private:
  void notify(TransferStatus status);

  Block target_;
  Array report_;
  TransferStatus status_ = TransferStatus::NotStarted;
  std::int64_t size_ = 0;
  std::int64_t moved_ = 0;
  Clock::time_point start_;
};

}  // namespace kreto::programs
