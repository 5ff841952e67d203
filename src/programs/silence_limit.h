#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace kreto::programs {

/// What one call of Windows' internet library gave, read on the thread that made it.
struct InternetReply {
  bool succeeded = false;
  /// `GetLastError` after a failure; a time-out when the call did not return in time.
  unsigned long error = 0;
  /// The server's last reply, for a call that asks for it and after a failure.
  std::string response;
  /// False when the call was not made, since its site counts as frozen.
  bool ran = true;
  /// Whether the call was given up for silence, or not made for it. It may still hang then.
  bool givenUp = false;

  /// What a reply is by the first digit of its code.
  enum class Kind {
    None,
    Preliminary,
    Completion,
    Intermediate,
    TransientFailure,
    PermanentFailure
  };

  /// The number that begins `response`; 0 without one.
  int code() const;
  Kind kind() const;
  /// Whether the server answered no for good, with a 5xx reply, rather than kept silent, dropped
  /// the connection or asked to be tried later.
  bool isRefusal() const;
  bool timedOut() const;
};

/// Windows' FTP may wait for a silent server for good. A call that has heard nothing for this long
/// is given up.
inline constexpr std::chrono::seconds kSilenceLimit{60};

/// How often a waiting call asks whether the server still works on it.
inline constexpr std::chrono::seconds kProgressCheck{20};

/// A site with this many calls that were given up and have not returned yet counts as frozen. Its
/// sessions start no further thread, and their calls fail at once, until one of those returns or
/// the silence limit has passed since the last of them was given up. Then new sessions may try the
/// site again, until `kMostThreadsLeftHanging` hang.
inline constexpr int kMostCallsLeftHanging = 3;
inline constexpr int kMostThreadsLeftHanging = 2 * kMostCallsLeftHanging;

/// A session that counts the silence from the last word it heard still gives a call this long, as
/// a login of its own after a call was given up.
inline constexpr std::chrono::seconds kLeastPatience{10};

/// A thread of its own that makes the calls of one session in turn, so that a call can be given up
/// after `kSilenceLimit`. A call that is given up goes on alone with its thread, so it must own
/// whatever it touches; closing the handles that it uses ends it where Windows can. The next call
/// gets a new thread.
class SilenceLimit {
 public:
  SilenceLimit() = default;
  ~SilenceLimit();
  SilenceLimit(const SilenceLimit&) = delete;
  SilenceLimit& operator=(const SilenceLimit&) = delete;

  /// The server that the calls go to, by which calls left hanging are counted.
  void setSite(std::string site) { site_ = std::move(site); }
  /// How long a call may hear nothing, `kSilenceLimit` unless said otherwise. With `fromLastWord`
  /// that counts from the last word that any call heard, and not from the call's own start, though
  /// a call gets at least `kLeastPatience`.
  void setPatience(std::chrono::seconds limit, bool fromLastWord = false) {
    patience_ = limit;
    fromLastWord_ = fromLastWord;
  }

  /// Callers of several threads take turns. While the call waits, `progress` tells now and then
  /// whether the server has shown since it was last asked that it still works on the call, and each
  /// time it has, the call gets the whole limit again.
  /// A call that does not `reachesServer`, as one that closes handles, tells nothing of the
  /// server by its answer.
  InternetReply run(std::function<bool()> call, bool wantsResponse = false,
                    const std::function<bool()>& progress = {}, bool reachesServer = true);

 private:
  struct Worker;

  std::mutex turn_;
  std::shared_ptr<Worker> worker_;
  std::string site_;
  std::chrono::seconds patience_ = kSilenceLimit;
  bool fromLastWord_ = false;
  std::optional<std::chrono::steady_clock::time_point> lastWord_;
};

}  // namespace kreto::programs
