/*
 * Runs HttpClient against a web site started by the test itself. The constructor takes an address
 * and a method, and the client then tells the status, a header or the kind of failure, or stores
 * the body with getFile. The word handed to site.address chooses how the site answers, such as in
 * chunks, cut short or with a redirect. A file on drive E: that starts as "old" shows whether
 * getFile stored a whole body or left its target alone.
 */
#include "runtime/system/http_client.h"

#include <gmock/gmock.h>

#include "common/text.h"
#include "support/files.h"
#include "support/servers.h"

namespace kreto::test {
namespace {

using namespace testing;
using Failure = HttpClient::Failure;
using Port = WebSite::Port;

class Http : public Test {
 protected:
  Http() {
    site.publish("a.bin", content);
    writeFile("E:\\a.bin", "old");
  }

  static HttpClient get(const std::string& address) { return {address, HttpClient::Method::Get}; }

  bool arrives(const std::string& address) const {
    // Written anew each time, so that the result of an earlier download cannot pass for this one.
    writeFile("E:\\a.bin", "old");
    return get(address).getFile("E:\\a.bin") && readFile("E:\\a.bin") == content;
  }

  const WebSite site;
  const std::string content = sampleBytes(200'000);
};

TEST_F(Http, HeadGivesTheStatusAndTheHeaders) {
  const HttpClient found(site.address("a.bin"), HttpClient::Method::Head);
  EXPECT_EQ(found.getStatusCode(), 200);
  // Found although the name is in small letters, since header names ignore case.
  EXPECT_EQ(found.getHeader("last-modified"), "Sun, 06 Nov 1994 08:49:37 GMT");
  EXPECT_EQ(found.getHeader("no-such-header"), "");

  const HttpClient missing(site.address("b.bin"), HttpClient::Method::Head);
  EXPECT_EQ(missing.getStatusCode(), 404);
  EXPECT_EQ(missing.statusText(), "Not Found");
}

TEST_F(Http, FetchesAFileByteForByte) {
  EXPECT_TRUE(arrives(site.address("a.bin")));
  EXPECT_TRUE(arrives(site.address("a.bin", "chunked")));
  EXPECT_TRUE(arrives(site.address("a.bin", WebSite::redirectTo(Port::Http))));
  // The name and password stand in the address itself. Without them the same page is refused, as
  // the next test shows.
  EXPECT_TRUE(arrives(replaceAll(site.address("a.bin", "private"), "://", "://ana:tajna@")));
}

TEST_F(Http, AnErrorPageOrHalfABodyLeavesTheFileAsItWas) {
  for (const char* manner : {"cut", "headonly", "private", "loop"}) {
    EXPECT_FALSE(get(site.address("a.bin", manner)).getFile("E:\\a.bin")) << manner;
    EXPECT_TRUE(readFile("E:\\a.bin") == "old") << manner;
  }
  // No partly written neighbour may remain either.
  EXPECT_THAT(namesIn("E:"), ElementsAre("a.bin"));
}

TEST_F(Http, TellsWhyThereIsNoAnswer) {
  EXPECT_EQ(get("http://127.0.0.1:1/a.bin").failure(), Failure::NoAnswer);
  EXPECT_EQ(get(site.address("a.bin", "loop")).failure(), Failure::BadRedirect);
  // With no usable answer the status is 0, not that of the last redirect.
  EXPECT_EQ(get(site.address("a.bin", "loop")).getStatusCode(), 0);
  // The last address holds a line break that would add a header line to the request. Nothing
  // answers on port 1, so BadAddress instead of NoAnswer shows that the address is checked before
  // connecting.
  for (const char* address : {"", "a.bin", "file:///E:/a.bin", "http://127.0.0.1:1/\r\nA: b"}) {
    EXPECT_EQ(get(address).failure(), Failure::BadAddress) << address;
  }
}

TEST_F(Http, HttpsNeedsATrustedCertificateOfThatHost) {
  WebSite::trustCertificate();
  const std::string trusted = site.address("a.bin", "plain", Port::Trusted);
  EXPECT_TRUE(arrives(trusted));
  // The certificate is trusted, but it was not issued for this spelling of the host.
  EXPECT_EQ(get(replaceAll(trusted, "localhost", "127.0.0.1")).failure(), Failure::BadCertificate);
  EXPECT_EQ(get(site.address("a.bin", "plain", Port::Untrusted)).failure(),
            Failure::BadCertificate);
}

TEST_F(Http, ARedirectMayLeadUpToHttpsButNotDown) {
  WebSite::trustCertificate();
  EXPECT_TRUE(arrives(site.address("a.bin", WebSite::redirectTo(Port::Trusted))));
  EXPECT_EQ(get(site.address("a.bin", WebSite::redirectTo(Port::Http), Port::Trusted)).failure(),
            Failure::BadRedirect);
}

}  // namespace
}  // namespace kreto::test
