#include "dialogue.h"
#include "ftp_fixture.h"
#include "support/boxes.h"
#include "support/files.h"
#include "support/host.h"
#include "support/servers.h"
#include "support/wait.h"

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

std::vector<std::string> namesOf(const Array& listing) {
  std::vector<std::string> names;
  for (const Value& entry : listing) names.push_back(entry.asArray()[0].asText());
  return names;
}

TEST(FtpPair, AStoreThatFailsForAnyCauseLeavesTheOldFile) {
  writeFile("new", sampleBytes(5000));
  writeFile("held", sampleBytes(5000));
  const HeldFile held("held");
  // A local file in use; a user who may not store; a disk that fills, on a server that deletes
  // what a failed store left and on one that may not delete.
  const struct {
    const char *kind, *local, *remote;
    size_t leftBehind;
  } cases[] = {
      {"user", "held", "a", 0},   {"norename", "held", "a", 0}, {"nostore", "new", "a", 0},
      {"tidy", "new", "full", 0}, {"user", "new", "full", 0},   {"nodelete", "new", "full", 1},
  };
  for (const auto& [kind, local, remote, leftBehind] : cases) {
    const FtpSite site(kind);
    writeFile(site.path(remote), "old");
    const Array listing = call(C_FTP_UPLOAD, site, "", local, remote, "", "").asArray();
    const std::string what = std::string(kind) + " " + local + " " + remote;
    EXPECT_EQ(readFile(site.path(remote)), "old") << what;
    EXPECT_EQ(namesOf(listing), namesIn(site.path())) << what;
    EXPECT_EQ(namesIn(site.path()).size(), 1 + leftBehind) << what;
  }
}

TEST(FtpPair, TheSecondFileGoesByANeighbourAfterTheFirstFailed) {
  writeFile("new", sampleBytes(5000));
  writeFile("held", "held");
  const HeldFile held("held");
  for (const char* second : {"aborted", "lost", "b"}) {
    const FtpSite site;
    writeFile(site.path("a"), "old");
    writeFile(site.path(second), "old");
    call(C_FTP_UPLOAD, site, "", "held", "a", "new", second);
    EXPECT_EQ(readFile(site.path("a")), "old") << second;
    EXPECT_EQ(readFile(site.path(second)) == "old", second != std::string("b")) << second;
    EXPECT_THAT(namesIn(site.path()), UnorderedElementsAre("a", second)) << second;
  }
}

TEST(FtpPair, WorksOnASiteThatGivesNoSize) {
  const FtpSite site("nosize");
  writeFile(site.path("a"), "first");
  writeFile(site.path("unlisted"), "second");
  EXPECT_EQ(call(C_FTP_DOWNLOAD, site, "", "a", "1", "unlisted", "2"), 1);
  EXPECT_EQ(readFile("1") + readFile("2"), "firstsecond");
  for (const char* content : {"1", "22", "333"}) {
    writeFile("new", content);
    EXPECT_THAT(namesOf(call(C_FTP_UPLOAD, site, "", "new", "a", "new", "b").asArray()),
                ElementsAre("a", "b"));
    EXPECT_EQ(readFile(site.path("a")) + readFile(site.path("b")), std::string(content) + content);
  }
  EXPECT_THAT(namesIn(site.path()), ElementsAre("a", "b", "unlisted"));
  EXPECT_THAT(namesIn("."), Not(Contains(HasSubstr(".~"))));
}

// The site refuses names longer than 255 bytes.
TEST(FtpPair, ANameNearTheSitesLimitGoesByAShortNeighbour) {
  const std::string name = std::string(250, 'k') + ".dbf";
  writeFile("new", "new");
  for (const char* kind : {"user", "norename"}) {
    const FtpSite site(kind);
    writeFile(site.path(name), "old");
    EXPECT_THAT(namesOf(call(C_FTP_UPLOAD, site, "", "new", name, "", "").asArray()),
                ElementsAre(name))
        << kind;
    EXPECT_EQ(readFile(site.path(name)), "new") << kind;
  }
}

TEST(FtpPair, ARenameThatIsToBeTriedLaterDeletesNothing) {
  const FtpSite site("busy");
  writeFile(site.path("a"), "old");
  writeFile("new", "new");
  EXPECT_THAT(namesOf(call(C_FTP_UPLOAD, site, "", "new", "a", "", "").asArray()),
              ElementsAre("a"));
  EXPECT_EQ(readFile(site.path("a")), "old");
}

// The store under the file's own name breaks off, on a site that cannot rename.
TEST(FtpPair, ACutLastResortLeavesTheWholeNeighbour) {
  const FtpSite site("norename");
  writeFile(site.path("a-cut"), "old");
  const std::string fresh = sampleBytes(5000);
  writeFile("new", fresh);
  call(C_FTP_UPLOAD, site, "", "new", "a-cut", "", "");
  const std::vector<std::string> names = namesIn(site.path());
  EXPECT_THAT(names, Contains(StartsWith("a-cut.~ftp")));
  for (const std::string& name : names) {
    if (name != "a-cut") {
      EXPECT_TRUE(readFile(site.path(name)) == fresh) << name;
    }
  }
}

TEST(FtpPair, ADownloadOntoAFullDiskLeavesTheLocalFile) {
  const std::string drive = smallDrive();
  if (drive.empty()) GTEST_SKIP() << whyNoSmallDrive();
  const FtpSite site;
  writeFile(site.path("big"), sampleBytes(1'000'000));
  const std::string local = drive + "\\knjige.dbf";
  const std::string good = sampleBytes(300'000);
  writeFile(local, good);

  EXPECT_EQ(call(C_FTP_DOWNLOAD, site, "", "big", local, "", ""), 0);
  const auto ftp = newFtp(FtpSite::address(), site.user(), FtpSite::kPassword);
  ASSERT_EQ(ftp->send("open"), true);
  EXPECT_EQ(ftp->send("getFile", "big", local), false);
  EXPECT_TRUE(readFile(local) == good);
  EXPECT_THAT(namesIn(drive), ElementsAre("knjige.dbf"));
}

HOST_PROGRAM(upload) {
  const std::vector<std::string>& names = hostArguments();
  C_FTP_UPLOAD(FtpSite::address(), names[0], FtpSite::kPassword, "", names[1], names[2], "", "");
}

HOST_PROGRAM(download) {
  const std::vector<std::string>& names = hostArguments();
  C_FTP_DOWNLOAD(FtpSite::address(), names[0], FtpSite::kPassword, "", names[1], names[2], "", "");
}

// Leftovers stand unchanged; the neighbour of an upload under way still grows. A site without
// MDTM tells by its listing.
TEST(FtpPair, AnUploadRemovesOnlyWhatEarlierUploadsOfTheFileLeft) {
  writeFile("new", "new");
  for (const char* kind : {"user", "nomdtm"}) {
    const FtpSite site(kind);
    for (const char* name :
         {"a.dbf", "a.dbf.~ftp12345", "a.dbf.~ftp9", "a.dbf.~12345", "a.dbf.~ftpx", "b.dbf.~ftp1",
          "A.DBF.~ftp1", "adbfftpe91c681037", "ftpe91c68102"}) {
      writeFile(site.path(name), "old");
      setFileDate(site.path(name), 2001, 3, 15);
    }
    writeFile(site.path("a.dbf.~ftp777"), "another upload's");
    const Array listing = call(C_FTP_UPLOAD, site, "", "new", "a.dbf", "", "").asArray();
    EXPECT_EQ(readFile(site.path("a.dbf")), "new") << kind;
    EXPECT_THAT(namesIn(site.path()), ElementsAre("A.DBF.~ftp1", "a.dbf", "a.dbf.~12345",
                                                  "a.dbf.~ftp777", "a.dbf.~ftpx", "b.dbf.~ftp1"))
        << kind;
    EXPECT_EQ(namesOf(listing), namesIn(site.path())) << kind;
  }
}

TEST(FtpPair, TheNextTransferOfAFileRemovesWhatAKilledOneLeft) {
  setTimeLimit(std::chrono::seconds(90));
  writeFile("big", std::string(30'000'000, 'x'));
  writeFile("new", "new");
  // The first transfer of such a file stops, and the program is ended in the middle of it.
  const FtpSite uploads;
  writeFile(uploads.path("silent.dbf"), "old");
  Host uploader("upload", {.arguments = {uploads.user(), "big", "silent.dbf"}});
  waitUntil([&] { return namesIn(uploads.path()).size() == 2; }, "a neighbour on the server");
  uploader.kill();
  // As if it had stood for an hour.
  for (const std::string& name : namesIn(uploads.path())) {
    if (name != "silent.dbf") setFileDate(uploads.path(name), 2001, 3, 15);
  }
  call(C_FTP_UPLOAD, uploads, "", "new", "silent.dbf", "", "");
  EXPECT_EQ(readFile(uploads.path("silent.dbf")), "new");
  EXPECT_THAT(namesIn(uploads.path()), ElementsAre("silent.dbf"));

  const FtpSite downloads;
  writeFile(downloads.path("silent"), sampleBytes(100'000));
  writeFile(downloads.path("a"), "new");
  writeFile("E:\\down.bin", "old");
  writeFile("E:\\down.bin.~123", "another's");
  Host downloader("download", {.arguments = {downloads.user(), "silent", "E:\\down.bin"}});
  waitUntil([&] { return namesIn("E:").size() == 3; }, "a neighbour of the local file");
  downloader.kill();
  EXPECT_EQ(call(C_FTP_DOWNLOAD, downloads, "", "a", "E:\\down.bin", "", ""), 1);
  EXPECT_EQ(readFile("E:\\down.bin"), "new");
  EXPECT_THAT(namesIn("E:"), ElementsAre("down.bin", "down.bin.~123"));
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
