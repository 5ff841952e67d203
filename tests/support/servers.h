#pragma once

#include <string>

// The loopback servers of scripts/servers/, whose sources say what faults they can play. They serve
// all stations at once, so each object here has a folder of its own.

namespace kreto::test {

/// A new user of the FTP server, with an empty folder.
class FtpSite {
 public:
  static constexpr char kPassword[] = "tajna";

  /// The user's name begins with `kind`.
  explicit FtpSite(const std::string& kind = "user");

  static int port();
  /// "ftp://127.0.0.1:PORT"
  static std::string address();
  const std::string& user() const { return user_; }
  /// Where the test finds the user's folder, or a file in it.
  std::string path(const std::string& name = "") const;
  void waitForSessions(int count) const;

 private:
  std::string user_;
};

/// A new folder of the web server.
class WebSite {
 public:
  enum class Port { Http, Trusted, Untrusted };

  WebSite();

  /// Has this station trust the certificate of `Port::Trusted`, which is made out to "localhost".
  static void trustCertificate();
  /// The manner that redirects to the plain answer on that port.
  static std::string redirectTo(Port port);

  void publish(const std::string& name, const std::string& content) const;
  std::string address(const std::string& name, const std::string& manner = "plain",
                      Port port = Port::Http) const;

 private:
  std::string folder_;
};

/// Takes a printer of the print server: "PDF", "WideMargins" or "Closed".
void makeDefaultPrinter(const std::string& name);
/// Waits for the printed document that holds `mark`, and gives its text. A form feed ends each
/// page.
std::string printedText(const std::string& mark);

/// Bytes of all values, which do not repeat from block to block.
std::string sampleBytes(std::size_t size);

}  // namespace kreto::test
