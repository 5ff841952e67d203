#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace kreto::programs {

/// What one call of Windows' internet library gave, read on the thread that made it.
struct InternetReply {
  bool succeeded = false;
  /// `GetLastError` after a failure; a time-out when the call did not return in time.
  unsigned long error = 0;
  /// The server's last reply, for a call that asks for it.
  std::string response;

  /// Whether the server answered no, rather than kept silent or dropped the connection.
  bool isRefusal() const;
  bool timedOut() const;
};

/// Windows' FTP may wait for a silent server for good. A call that has heard nothing for this long
/// is given up.
inline constexpr std::chrono::seconds kSilenceLimit{60};

/// Runs `call` on a thread of its own and waits for it for `kSilenceLimit` at most. A call that is
/// given up goes on alone, so it must own whatever it touches; its caller closes the handles it
/// uses, which ends it where Windows can.
InternetReply withinSilenceLimit(std::function<bool()> call, bool wantsResponse = false);

}  // namespace kreto::programs
