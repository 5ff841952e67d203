#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/value.h"
#include "runtime/system/internet_handle.h"

namespace kreto {

/// One HTTP or HTTPS request with its answer, by way of the computer's proxy settings and never
/// from a cache. Certificates are checked. Redirects are followed, but none from HTTPS to HTTP.
class HttpClient {
 public:
  enum class Method { Get, Head };
  enum class Failure { None, BadAddress, NoAnswer, BadCertificate, BadRedirect };
  static constexpr int kStatusOk = 200;

  /// Sends the request and waits for the headers of the answer.
  HttpClient(std::string_view address, Method method);

  /// Why there is no answer to look at.
  Failure failure() const { return failure_; }
  /// 0 after a failure.
  int getStatusCode() const;
  std::string statusText() const;
  /// Empty when the answer has no such header.
  std::string getHeader(std::string_view name) const;
  /// The length of the body, if the answer says it.
  Opt<std::int64_t> contentLength() const;

  /// Makes the body of an answer with `kStatusOk` the content of the file. With any other answer,
  /// or a body that does not arrive whole, it is false and the file stays as it was. Where the
  /// answer does not say its length, a body of less than `leastSize` counts as cut short.
  [[nodiscard]] bool getFile(std::string_view path, std::int64_t leastSize = 1);

 private:
  Failure follow(std::string address, Method method);
  Failure send(const std::string& address, Method method);
  std::string query(unsigned long what, std::string_view header = {}) const;

  InternetHandle session_;
  InternetHandle connection_;
  InternetHandle request_;
  Failure failure_;
};

}  // namespace kreto
