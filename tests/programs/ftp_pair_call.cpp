#include "ftp_pair_call.h"

#include <kreto/kreto.h>

namespace kreto::test {
namespace {

/// Tells the test how long the call took, and then its result.
HOST_PROGRAM(timedPairCall) {
  const std::vector<std::string>& names = hostArguments();
  const bool download = names[0] == "download";
  const auto start = std::chrono::steady_clock::now();
  const Value result = (download ? C_FTP_DOWNLOAD : C_FTP_UPLOAD)(
      FtpSite::address(), names[1], FtpSite::kPassword, "", names[2], names[3], names[4], names[5]);
  const auto took = std::chrono::steady_clock::now() - start;
  tellTest(std::to_string(std::chrono::duration_cast<std::chrono::seconds>(took).count()));
  std::string told = download ? std::to_string(result.asNumber().toInt()) : "";
  if (!download) {
    for (const Value& entry : result.asArray()) told += entry.asArray()[0].asText() + " ";
  }
  tellTest(told);
}

std::vector<std::string> argumentsOf(const std::string& function, const FtpSite& site,
                                     std::vector<std::string> names) {
  names.insert(names.begin(), {function, site.user()});
  return names;
}

}  // namespace

PairCall::PairCall(const std::string& function, const FtpSite& site, std::vector<std::string> names)
    : host_("timedPairCall", {.arguments = argumentsOf(function, site, std::move(names))}) {}

std::chrono::seconds PairCall::took() {
  if (!took_) took_ = std::chrono::seconds(std::stoi(host_.readLine()));
  return *took_;
}

std::string PairCall::result() {
  took();
  return host_.readLine();
}

}  // namespace kreto::test
