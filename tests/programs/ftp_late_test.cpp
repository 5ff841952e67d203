#include <chrono>
#include <functional>
#include <thread>

#include "ftp_fixture.h"
#include "ftp_pair_call.h"
#include "support/wait.h"

// Servers whose last word on a transfer comes later than Windows waits for it, or that read a
// store slowly for longer than the silence limit, or that stop answering at all. Each costs a call
// a minute or so, so these tests are few and their calls wait side by side.

namespace kreto::test {
namespace {

using namespace testing;
using std::chrono::seconds;

/// How late the server's last word on every transfer, listings included, comes.
constexpr int kDelays[] = {35, 50};
/// The library gives a silent server this long.
constexpr seconds kSilence{60};
/// And a call ends within this much more.
constexpr seconds kAfterSilence{20};

FtpSite lateSite(int delay) { return FtpSite("late" + std::to_string(delay) + "x"); }

std::shared_ptr<Object> openFtp(const FtpSite& site) {
  const auto ftp = newFtp(FtpSite::address(), site.user(), FtpSite::kPassword);
  EXPECT_EQ(ftp->send("open"), true);
  return ftp;
}

std::vector<std::string> namesOf(const Value& listing) {
  std::vector<std::string> names;
  for (const Value& entry : listing.asArray()) names.push_back(entry.asArray()[0].asText());
  return names;
}

seconds since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<seconds>(std::chrono::steady_clock::now() - start);
}

// A search and a listing, each followed by a command of the same session.
void listAndDelete(int delay) {
  const FtpSite site = lateSite(delay);
  for (const char* name : {"a.bin", "b.bin"}) writeFile(site.path(name), name);
  const auto ftp = openFtp(site);
  EXPECT_THAT(namesOf(ftp->send("directory", true, "a*")), ElementsAre("a.bin")) << delay;
  EXPECT_EQ(ftp->send("deleteFile", "a.bin"), true) << delay;
  EXPECT_THAT(namesOf(ftp->send("directory")), ElementsAre("b.bin")) << delay;
  EXPECT_EQ(ftp->send("createDirectory", "d"), true) << delay;
  EXPECT_THAT(namesIn(site.path()), ElementsAre("b.bin", "d")) << delay;
  ftp->send("destroy");
  site.waitForSessions(0);
}

// The session logs in again after the store, and goes back to its folder.
void storeAndGoOn(int delay, const std::string& content) {
  const FtpSite site = lateSite(delay);
  writeFile(site.path("sub\\there.bin"), "old");
  const auto ftp = openFtp(site);
  EXPECT_EQ(ftp->send("setCurrentDirectory", "sub"), true);
  EXPECT_EQ(ftp->send("putFile", "small", "up.bin"), true) << delay;
  EXPECT_EQ(ftp->send("deleteFile", "there.bin"), true) << delay;
  EXPECT_EQ(ftp->send("createDirectory", "d"), true) << delay;
  EXPECT_TRUE(readFile(site.path("sub\\up.bin")) == content) << delay;
  EXPECT_THAT(namesIn(site.path("sub")), ElementsAre("d", "up.bin")) << delay;
}

void fetchTwo(int delay) {
  const FtpSite site = lateSite(delay);
  const std::string first = sampleBytes(3000), second = sampleBytes(4000);
  writeFile(site.path("a.bin"), first);
  writeFile(site.path("b.bin"), second);
  const auto ftp = openFtp(site);
  const std::string a = "a" + std::to_string(delay), b = "b" + std::to_string(delay);
  EXPECT_EQ(ftp->send("getFile", "a.bin", a), true) << delay;
  EXPECT_EQ(ftp->send("getFile", "b.bin", b), true) << delay;
  EXPECT_TRUE(readFile(a) == first && readFile(b) == second) << delay;
}

// The server reads a store that fits whole in the buffers on the way at a kilobyte every 20
// seconds, for longer than the silence limit.
void storeIntoBuffers() {
  const FtpSite site;
  const auto ftp = openFtp(site);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ftp->send("putFile", "forty", "dribble"), true);
  EXPECT_GT(since(start), kSilence) << "the server read it too fast to tell";
  EXPECT_TRUE(readFile(site.path("dribble")) == readFile("forty"));
}

TEST(FtpLate, EveryCallWaitsForTheLastWordOfATransferAndTheSessionGoesOn) {
  setTimeLimit(seconds(kDelays[1] * 2 + 60));
  const std::string content = sampleBytes(5000);
  writeFile("small", content);
  writeFile("forty", sampleBytes(40'000));
  std::vector<std::thread> threads;
  for (const int delay : kDelays) {
    threads.emplace_back(listAndDelete, delay);
    threads.emplace_back(storeAndGoOn, delay, content);
    threads.emplace_back(fetchTwo, delay);
  }
  threads.emplace_back(storeIntoBuffers);
  for (std::thread& thread : threads) thread.join();
  EXPECT_THAT(namesIn("."), Not(Contains(HasSubstr(".~"))));
}

// The upload of two files through a late server waits for four late words, so the one through the
// later server takes one file.
TEST(FtpLate, ThePairMovesBothFilesThroughAServerThatAnswersLateOrFreezes) {
  setTimeLimit(seconds(kDelays[1] * 5 + 30));
  const std::string first = sampleBytes(3000), second = sampleBytes(4000);
  writeFile("first", first);
  writeFile("second", second);
  writeFile("big", std::string(30'000'000, 'x'));
  writeFile("forty", sampleBytes(40'000));
  const FtpSite downloads[] = {lateSite(kDelays[0]), lateSite(kDelays[1])};
  const FtpSite uploads[] = {lateSite(kDelays[0]), lateSite(kDelays[1])};
  const FtpSite slowReader, frozenUploads("frozen"), frozenDownloads("frozen");
  for (const FtpSite& site : downloads) {
    writeFile(site.path("a"), first);
    writeFile(site.path("b"), second);
  }
  for (const FtpSite& site : uploads) writeFile(site.path("a"), "old");
  writeFile(frozenUploads.path("silent"), "old");
  writeFile(frozenDownloads.path("silent"), sampleBytes(100'000));

  std::vector<std::unique_ptr<PairCall>> down, up;
  for (int i : {0, 1}) {
    const std::string n = std::to_string(i);
    down.push_back(std::make_unique<PairCall>(
        "download", downloads[i], std::vector<std::string>{"a", "a" + n, "b", "b" + n}));
  }
  up.push_back(std::make_unique<PairCall>("upload", uploads[0],
                                          std::vector<std::string>{"first", "a", "second", "b"}));
  up.push_back(std::make_unique<PairCall>("upload", uploads[1],
                                          std::vector<std::string>{"first", "a", "", ""}));
  PairCall slowUpload("upload", slowReader, {"forty", "dribble", "", ""});
  PairCall frozenUpload("upload", frozenUploads, {"big", "silent", "", ""});
  PairCall frozenDownload("download", frozenDownloads, {"silent", "s", "", ""});

  EXPECT_LT(frozenUpload.took(), kSilence + kAfterSilence);
  EXPECT_LT(frozenDownload.took(), kSilence + kAfterSilence);
  EXPECT_EQ(frozenUpload.result(), "");
  EXPECT_EQ(frozenDownload.result(), "0");
  EXPECT_EQ(readFile(frozenUploads.path("silent")), "old");

  EXPECT_EQ(slowUpload.result(), "dribble ");
  EXPECT_GT(slowUpload.took(), kSilence) << "the server read it too fast to tell";
  EXPECT_TRUE(readFile(slowReader.path("dribble")) == readFile("forty"));
  EXPECT_THAT(namesIn(slowReader.path()), ElementsAre("dribble"));

  for (int i : {0, 1}) {
    const std::string n = std::to_string(i);
    EXPECT_EQ(down[i]->result(), "1") << kDelays[i];
    EXPECT_TRUE(readFile("a" + n) == first && readFile("b" + n) == second) << kDelays[i];
  }
  EXPECT_EQ(up[0]->result(), "a b ");
  EXPECT_TRUE(readFile(uploads[0].path("a")) == first && readFile(uploads[0].path("b")) == second);
  EXPECT_EQ(up[1]->result(), "a ");
  EXPECT_TRUE(readFile(uploads[1].path("a")) == first);
  EXPECT_THAT(namesIn(uploads[0].path()), ElementsAre("a", "b"));
  EXPECT_THAT(namesIn(uploads[1].path()), ElementsAre("a"));
  EXPECT_THAT(namesIn("."), Not(Contains(HasSubstr(".~"))));
}

}  // namespace
}  // namespace kreto::test
