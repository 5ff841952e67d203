/*
 * Tests the FTP client object against a server whose folder the test can read and write directly.
 * Commands are sent by method name and mostly answer true or false, so the effect is checked on
 * the other side: in the server's files, its count of sessions or the local file. Tests on the
 * fixture start with an open session, while the login and mode tests build their own site and
 * object. The mode test also swaps the reading of server replies for the whole process and has to
 * put it back.
 */
#include <windows.h>

#include <utility>

#include "ftp_fixture.h"
#include "runtime/system/internet_response.h"
#include "support/encoding.h"
#include "support/host.h"
#include "support/values.h"

namespace kreto::test {
namespace {

using namespace testing;
using Ftp = FtpTest;

std::vector<std::string> namesOf(const Value& listing) {
  std::vector<std::string> names;
  for (const Value& entry : listing.asArray()) names.push_back(entry.asArray()[0].asText());
  return names;
}

TEST(FtpAddress, IsSplitIntoHostAndPort) {
  const struct {
    Value address, portArgument, host, port;
  } cases[] = {
      {"ftp://host", NIL, "host", 21},
      {"ftp://host:2121", NIL, "host", 2121},
      {"host:2121", NIL, "host", 2121},
      {"host:2121", 990, "host", 990},
      {"FTP://Host:21/pub", NIL, "Host", 21},
      {"ftp://host/pub", NIL, "host/pub", 21},
      {"host:", NIL, "host", 0},
      {"sftp2://host", NIL, "sftp2", 0},
      {NIL, NIL, NIL, 21},
  };
  for (const auto& [address, portArgument, host, port] : cases) {
    const auto ftp = newFtp(address, NIL, NIL, NIL, portArgument);
    EXPECT_EQ(ftp->getMember("address"), host) << address;
    EXPECT_EQ(ftp->getMember("port"), port) << address;
    EXPECT_EQ(ftp->getMember("proxy"), "");
  }
}

TEST(FtpLogin, AFailureSetsTheErrorForGoodAndCommandsAreFalse) {
  const FtpSite site;
  const auto ftp = newFtp(FtpSite::address(), site.user(), "wrong");
  EXPECT_EQ(ftp->getMember("error"), NIL);
  EXPECT_EQ(ftp->send("open"), false);
  EXPECT_EQ(ftp->send("createDirectory", "a"), false);
  // Without a session the answer is still a text of the full 260 characters, all of them zero
  // bytes.
  EXPECT_EQ(ftp->send("getCurrentDirectory"), std::string(260, '\0'));
  EXPECT_EQ(ftp->send("directory"), Array());

  ftp->setMember("password", FtpSite::kPassword);
  EXPECT_EQ(ftp->send("open"), true);
  // The later success does not clear the error, so it cannot serve as a sign that the last open
  // failed; the result of open does.
  EXPECT_EQ(ftp->getMember("error"), 2);
  EXPECT_THAT(errorOf([&] { ftp->getMember("ftpHandle"); }), HasSubstr("no such public member"));

  EXPECT_EQ(newFtp("127.0.0.1:1")->send("open"), false);
  EXPECT_EQ(newFtp()->send("open"), false);
  EXPECT_THAT(errorOf([] { newFtp("host", "ana", 4711); }), EndsWith("a text, not a number"));
  // A password with a line break would end its command line early and begin another, so open
  // refuses it.
  EXPECT_EQ(newFtp(FtpSite::address(), site.user(), "tajna\r\nMKD a")->send("open"), false);
}

TEST_F(Ftp, ASecondOpenAndDroppingTheObjectEndTheSession) {
  EXPECT_EQ(ftp->send("open"), true);
  // An earlier session left standing by the second open would make two.
  site.waitForSessions(1);
  EXPECT_EQ(ftp->send("close"), Value(ftp));
  site.waitForSessions(0);

  EXPECT_EQ(ftp->send("open"), true);
  // A close with a number that is not the session's leaves the session alone, as the NOOP after it
  // shows.
  ftp->send("close", 123456);
  EXPECT_EQ(ftp->send("sendCommand", "NOOP"), true);
  // Drops the last reference to the object, and the session has to end without a close.
  ftp.reset();
  site.waitForSessions(0);
}

TEST_F(Ftp, MakesEntersAndRemovesFolders) {
  EXPECT_EQ(ftp->send("createDirectory", "pub"), true);
  EXPECT_EQ(ftp->send("setCurrentDirectory", "pub"), true);
  const Value inside = ftp->send("getCurrentDirectory");
  EXPECT_EQ(inside, padRight("/pub", 260, '\0'));
  EXPECT_EQ(ftp->send("setCurrentDirectory", "nema"), false);
  // The folder name comes back padded with zero bytes to 260 characters, and it must be accepted
  // in that form.
  EXPECT_EQ(ftp->send("setCurrentDirectory", inside), true);
  // Succeeds although no folder "nema" exists: the path is cut at its length limit, which leaves
  // nothing but slashes.
  EXPECT_EQ(ftp->send("setCurrentDirectory", std::string(260, '/') + "nema"), true);

  EXPECT_EQ(ftp->send("deleteDirectory", "pub"), true);
  EXPECT_EQ(ftp->send("sendCommand", "MKD raw"), true);
  EXPECT_EQ(ftp->send("sendCommand", "NEMA"), false);
  EXPECT_THAT(namesIn(site.path()), ElementsAre("raw"));
}

TEST_F(Ftp, StoresRenamesFetchesAndDeletesAFile) {
  const std::string content = sampleBytes(100'000);
  writeFile("up.bin", content);
  writeFile("down.bin", "old");
  EXPECT_EQ(ftp->send("putFile", "up.bin", "a.bin"), true);
  EXPECT_EQ(ftp->send("renameFile", "a.bin", "b.bin"), true);
  EXPECT_TRUE(readFile(site.path("b.bin")) == content);

  // The third argument, false, forbids replacing a local file. Omitted, as in the next fetch, it
  // allows that.
  EXPECT_EQ(ftp->send("getFile", "b.bin", "down.bin", false), false);
  EXPECT_EQ(readFile("down.bin"), "old");
  constexpr int kReadOnly = 1;
  EXPECT_EQ(ftp->send("getFile", "b.bin", "down.bin", NIL, kReadOnly), true);
  EXPECT_TRUE(readFile("down.bin") == content);
  EXPECT_EQ(ftp->send("getFile", "b.bin", "down.bin"), false) << "it is read-only now";

  EXPECT_EQ(ftp->send("deleteFile", "b.bin"), true);
  EXPECT_THAT(namesIn(site.path()), IsEmpty());
}

TEST_F(Ftp, AFailedFetchLeavesTheLocalFile) {
  writeFile("E:\\a.bin", "old");
  writeFile(site.path("aborted"), sampleBytes(5000));
  writeFile(site.path("lost"), sampleBytes(5000));
  // A missing file, a blank name and two transfers that break off. None may touch the old file or
  // leave a partial one beside it, which is why the folder is listed at the end.
  for (const char* remote : {"missing", " ", "aborted", "lost"}) {
    EXPECT_EQ(ftp->send("getFile", remote, "E:\\a.bin"), false) << remote;
    EXPECT_EQ(readFile("E:\\a.bin"), "old") << remote;
  }
  EXPECT_THAT(namesIn("E:"), ElementsAre("a.bin"));
}

TEST_F(Ftp, ALineBreakSmugglesNoCommandIn) {
  writeFile(site.path("victim"));
  writeFile("local");
  const Block ignore = block([] {});
  // FTP commands are lines, so a name with this break would arrive as two commands, the second
  // deleting "victim". The bare line feed in the renaming below is refused as well.
  const std::string name = "x\r\nDELE victim";
  for (const char* method :
       {"setCurrentDirectory", "createDirectory", "deleteDirectory", "deleteFile", "sendCommand"}) {
    EXPECT_EQ(ftp->send(method, name), false) << method;
  }
  EXPECT_EQ(ftp->send("renameFile", name, "y"), false);
  EXPECT_EQ(ftp->send("renameFile", "victim", "y\nz"), false);
  EXPECT_EQ(ftp->send("getFile", name, "local"), false);
  EXPECT_EQ(ftp->send("putFile", "local", name), false);
  EXPECT_EQ(ftp->send("directory", NIL, name), Array());
  ftp->send("sendFile", "local", name, ignore);
  ftp->send("recvFile", name, "local", ignore);
  // The real proof for all the calls above, also for sendFile and recvFile, whose results are not
  // looked at: the victim is still there and nothing was added.
  EXPECT_THAT(namesOf(ftp->send("directory")), ElementsAre("victim"));
}

TEST_F(Ftp, ListsAFolderSortedOrByMask) {
  EXPECT_EQ(ftp->send("directory"), Array());
  writeFile(site.path("b.txt"), "12345");
  writeFile(site.path("a.dbf"));
  makeFolder(site.path("a"));
  setFileDate(site.path("b.txt"), 2001, 3, 15);

  // Wine gives a plain file no attribute, which puts it before the folders.
  EXPECT_THAT(namesOf(ftp->send("directory")), ElementsAre("a.dbf", "b.txt", "a"));
  EXPECT_THAT(namesOf(ftp->send("directory", false)), ElementsAre("a", "a.dbf", "b.txt"));
  // An entry holds the name, size and attributes first, and the date and time in its eighth and
  // ninth places.
  const Array entry{"b.txt", 5, 0, NIL, NIL, NIL, NIL, Date(2001, 3, 15), "12:00:00"};
  EXPECT_EQ(ftp->send("directory", NIL, "*.txt"), Array(std::vector<Value>{entry}));
}

HOST_PROGRAM(readOnlyFetch) {
  // Sent before anything can fail, since the test reads this line first.
  tellTest(std::to_string(GetACP()));
  const auto ftp = newFtp(FtpSite::address(), hostArguments()[0], FtpSite::kPassword);
  ASSERT_EQ(ftp->send("open"), true);
  EXPECT_EQ(ftp->send("getFile", "a.txt", "čćđž.txt", NIL, FILE_ATTRIBUTE_READONLY), true);
}

// The library's names are in code page 1250 whatever the system's code page is.
TEST_F(Ftp, AFetchGivesItsAttributesToTheFileOnAnySystemCodePage) {
  writeFile(site.path("a.txt"), "abc");
  // Wine takes the code page of a program from the locale that it was started in, and a program
  // that Windows starts keeps the locale of the one that started it.
  Host host("readOnlyFetch", {.arguments = {site.user()},
                              .environment = {{"LC_ALL", "C.UTF-8"}},
                              .otherWorkstation = true});
  // Makes sure that the program really runs under another code page. 1252 has no č, ć or đ, so a
  // name converted through the system's page could not come out right.
  EXPECT_EQ(host.readLine(), "1252");
  EXPECT_EQ(host.wait(), 0);
  EXPECT_EQ(readFile("čćđž.txt"), "abc");
  // Asked through the wide function, which does not depend on the code page of the test itself.
  EXPECT_NE(GetFileAttributesW(toUtf16("čćđž.txt").c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
}

/// Gives the final status.
Value transfer(Object& ftp, const char* method, const std::string& from, const std::string& to) {
  Value status;
  // The block runs for each report and overwrites the status, so the last report decides.
  ftp.send(method, from, to, block([&](const std::vector<Value>& report) { status = report[0]; }));
  return status;
}

/// As Windows may leave it: the reply read after a transfer's close is still the one that opened
/// it. Windows records the replies of each thread apart.
std::string keepingTheOpeningReply(std::string recorded) {
  thread_local std::string opening;
  // Replies that begin with 1 announce a transfer, and those with 2 complete it. A recorded "150"
  // is returned and kept; the next reading gives the "150" again in place of the "226" and empties
  // the store, so the one after that is genuine.
  if (!opening.empty()) return std::exchange(opening, {});
  if (recorded.starts_with('1')) opening = recorded;
  return recorded;
}

// The server turns line ends in text mode, so a text's length changes on the way. As on Windows,
// the reply read after a transfer may still be the one that opened it.
TEST(FtpModes, EveryTransferWorksInTextAndBinaryModeWithOrWithoutSizeOrLastWord) {
  constexpr int kText = 1;
  constexpr int kBinary = 2;
  constexpr int kComplete = 1;
  // The same 500 lines with both line ends. The local form is 500 bytes longer, so comparing sizes
  // cannot tell whether a text transfer is complete.
  std::string lines, crLfLines;
  for (int i = 0; i < 500; ++i) {
    lines += "line " + std::to_string(i) + "\n";
    crLfLines += "line " + std::to_string(i) + "\r\n";
  }
  const std::string bytes = sampleBytes(20'000);
  writeFile("text", crLfLines);
  writeFile("bytes", bytes);
  const struct {
    const char* kind;
    bool keepsOpeningReply;
  } cases[] = {{"user", false}, {"nosize", false}, {"user", true}, {"nosize", true}};
  for (const auto& [kind, keepsOpeningReply] : cases) {
    // Set before the session opens, so that all its replies pass through the chosen reading. The
    // null pointer selects the ordinary one.
    swapInternetResponseReading(keepsOpeningReply ? keepingTheOpeningReply : nullptr);
    const FtpSite site(kind);
    writeFile(site.path("text"), lines);
    writeFile(site.path("unlisted"), bytes);
    writeFile(site.path("aborted"), bytes);
    const auto ftp = newFtp(FtpSite::address(), site.user(), FtpSite::kPassword);
    ASSERT_EQ(ftp->send("open"), true);

    EXPECT_EQ(ftp->send("getFile", "text", "down", NIL, NIL, kText), true) << kind;
    EXPECT_EQ(readFile("down"), crLfLines) << kind;
    EXPECT_EQ(ftp->send("putFile", "text", "up", kText), true) << kind;
    EXPECT_EQ(readFile(site.path("up")), lines) << kind;

    // An omitted mode means binary: both values must carry the bytes over unchanged.
    for (const Value& mode : {Value(NIL), Value(kBinary)}) {
      EXPECT_EQ(ftp->send("getFile", "unlisted", "down", NIL, NIL, mode), true) << kind;
      EXPECT_TRUE(readFile("down") == bytes) << kind;
      EXPECT_EQ(ftp->send("putFile", "bytes", "up", mode), true) << kind;
      EXPECT_TRUE(readFile(site.path("up")) == bytes) << kind;
    }
    EXPECT_EQ(transfer(*ftp, "sendFile", "bytes", "sent"), kComplete) << kind;
    EXPECT_EQ(transfer(*ftp, "recvFile", "sent", "received"), kComplete) << kind;
    EXPECT_EQ(transfer(*ftp, "recvFile", "unlisted", "received"), kComplete) << kind;
    EXPECT_TRUE(readFile("received") == bytes) << kind;
    // The broken transfer has to be noticed in all four cases, also where no size is known and the
    // reply read last is the opening one.
    EXPECT_EQ(ftp->send("getFile", "aborted", "down"), false) << kind;
    EXPECT_THAT(namesIn(site.path()), ElementsAre("aborted", "sent", "text", "unlisted", "up"))
        << kind;
  }
  swapInternetResponseReading({});
  // Fetches into temporary names must not leave any of them behind, not even after the aborted
  // one.
  EXPECT_THAT(namesIn("."), Not(Contains(HasSubstr(".~"))));
}

}  // namespace
}  // namespace kreto::test
