#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "support/host.h"
#include "support/servers.h"

namespace kreto::test {

/// A call of `C_FTP_DOWNLOAD` or `C_FTP_UPLOAD` on a site's root folder, in a program of its own,
/// so that the waits of several go side by side.
class PairCall {
 public:
  /// `function` is "download" or "upload"; the four names are as the function takes them.
  PairCall(const std::string& function, const FtpSite& site, std::vector<std::string> names);

  std::chrono::seconds took();
  /// The number, or the names of the listing, each followed by a blank.
  std::string result();

 private:
  Host host_;
  std::optional<std::chrono::seconds> took_;
};

}  // namespace kreto::test
