#include "dialogue.h"
#include "support/boxes.h"
#include "support/files.h"
#include "support/servers.h"

namespace kreto::test {
namespace {

using namespace testing;

template <class... Names>
Value call(const Export& function, const FtpSite& site, const Names&... names) {
  const Value result = function(site.address(), site.user(), site.kPassword, names...);
  EXPECT_FALSE(isWaitDisplayOpen());
  return result;
}

TEST(FtpPair, TheDownloadIsOneOnlyWhenAllThatWasAskedForArrived) {
  const FtpSite site;
  writeFile(site.path("pub\\a"), "first");
  writeFile(site.path("pub\\b"), "second");
  writeFile(site.path("a"), "wrong folder");
  EXPECT_EQ(call(C_FTP_DOWNLOAD, site, "pub", "a", "1", "b", "2"), 1);
  EXPECT_EQ(readFile("1") + readFile("2"), "firstsecond");

  EXPECT_EQ(call(C_FTP_DOWNLOAD, site, "pub", "missing", "1", "a", "2"), 0);
  EXPECT_EQ(call(C_FTP_DOWNLOAD, site, "nema", "a", "1", "", ""), 0);
  EXPECT_EQ(readFile("1") + readFile("2"), "firstfirst");
  EXPECT_EQ(call(C_FTP_DOWNLOAD, site, "", " ", "", "a", "2"), 1);
  site.waitForSessions(0);
}

TEST(FtpPair, TheUploadReplacesTwoFilesAndListsTheFolder) {
  setDateFormat("dd.mm.yyyy");
  writeFile("1", "first");
  writeFile("2", "second");
  // Users who may not rename onto a file, who may not rename at all, and who may not store a
  // name with a "~".
  for (const char* kind : {"user", "strict", "norename", "plain"}) {
    const FtpSite site(kind);
    writeFile(site.path("pub\\a"), "old");
    writeFile(site.path("pub\\b"), "old");
    writeFile(site.path("pub\\c"));
    setFileDate(site.path("pub\\c"), 2001, 3, 15);
    const Array listing = call(C_FTP_UPLOAD, site, "pub", "1", "a", "2", "b").asArray();
    EXPECT_EQ(readFile(site.path("pub\\a")) + readFile(site.path("pub\\b")), "firstsecond") << kind;
    EXPECT_THAT(namesIn(site.path("pub")), ElementsAre("a", "b", "c")) << kind;
    ASSERT_EQ(listing.size(), 3u) << kind;
    EXPECT_EQ(listing[0].asArray()[0], "a");
    EXPECT_EQ(listing[2], (Array{"c", "15.03.2001", "12:00:00"}));
  }
}

TEST(FtpPair, TheUploadLosesNothingThatItCannotReplace) {
  writeFile("new", sampleBytes(5000));
  for (const char* kind : {"user", "norename"}) {
    const FtpSite site(kind);
    const std::vector<std::string> names = {"a", "aborted", "folder\\file", "lost"};
    for (const std::string& name : names) writeFile(site.path(name), "old");

    EXPECT_EQ(call(C_FTP_UPLOAD, site, "nema", "new", "a", "new", "b"), Array());
    EXPECT_EQ(call(C_FTP_UPLOAD, site, "/", "missing", "a", "new", "aborted").asArray().size(), 4u)
        << kind;
    call(C_FTP_UPLOAD, site, "/", "new", "folder", "new", "lost");
    for (const std::string& name : names) EXPECT_EQ(readFile(site.path(name)), "old") << name;
  }
}

TEST(FtpPair, ASiteThatCannotBeReachedIsReportedWithoutAPassword) {
  const User user([](Desktop& desktop) {
    for (const std::string& site : {FtpSite::address(), std::string("ftp://ana:***@127.0.0.1")}) {
      answerBox(desktop, {"Nema pristupa FTP serveru",
                          "Web lokaciji " + site +
                              " ne može se pristupiti\r\n"
                              "Pogrešna lokacija ili pogrešni parametri za FTP pristup",
                          BoxIcon::Error});
    }
  });
  EXPECT_EQ(C_FTP_DOWNLOAD(FtpSite::address(), "ana", "wrong", "", "a", "1", "b", "2"), 0);
  EXPECT_EQ(C_FTP_UPLOAD("ftp://ana:99999tajna@127.0.0.1", "", "", "", "", "", "", ""), Array());
  EXPECT_FALSE(isWaitDisplayOpen());
}

TEST(FtpPair, TakesExactlyEightArguments) {
  EXPECT_EQ(C_FTP_DOWNLOAD(1, 2, 3, 4, 5, 6, 7), 0);
  EXPECT_EQ(C_FTP_UPLOAD(1, 2, 3, 4, 5, 6, 7, 8, 9), Array());
}

}  // namespace
}  // namespace kreto::test
