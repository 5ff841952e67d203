#pragma once

#include <gmock/gmock.h>
#include <kreto/kreto.h>

#include "support/files.h"
#include "support/servers.h"

namespace kreto::test {

template <class... Values>
std::shared_ptr<Object> newFtp(Values&&... values) {
  return XBFTP().asObject()->send("new", std::forward<Values>(values)...).asObject();
}

/// A session that is open on an empty folder of the server.
class FtpTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(ftp->send("open"), true); }

  const FtpSite site;
  std::shared_ptr<Object> ftp = newFtp(FtpSite::address(), site.user(), FtpSite::kPassword);
};

}  // namespace kreto::test
