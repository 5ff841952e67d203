#include <chrono>
#include <thread>

#include "dialogue.h"
#include "ftp_fixture.h"
#include "support/wait.h"

// A server that goes silent costs a call a minute, so these tests are few and wait side by side.

namespace kreto::test {
namespace {

using namespace testing;
using std::chrono::seconds;

/// The library gives a silent server this long.
constexpr seconds kSilence{60};
/// And a call ends within this much more.
constexpr seconds kAfterSilence{20};
constexpr int kComplete = 1;

struct Call {
  std::string method, from, to;
  /// Filled in by the call.
  Value result;
  seconds took{};
};

/// Runs every call on a thread of its own, each on a new session of its own site.
void runSideBySide(std::vector<Call>& calls, const std::vector<FtpSite>& sites) {
  std::vector<std::thread> threads;
  for (size_t i = 0; i < calls.size(); ++i) {
    threads.emplace_back([&call = calls[i], &site = sites[i]] {
      const auto ftp = newFtp(FtpSite::address(), site.user(), FtpSite::kPassword);
      ASSERT_EQ(ftp->send("open"), true);
      const auto start = std::chrono::steady_clock::now();
      if (call.method == "getFile" || call.method == "putFile") {
        call.result = ftp->send(call.method, call.from, call.to);
      } else {
        const Block note =
            block([&](const std::vector<Value>& report) { call.result = report[0]; });
        ftp->send(call.method, call.from, call.to, note);
      }
      call.took = std::chrono::duration_cast<seconds>(std::chrono::steady_clock::now() - start);
    });
  }
  for (std::thread& thread : threads) thread.join();
}

TEST(FtpSilence, EndsEveryTransferOfTheClassButNotASlowOne) {
  setTimeLimit(kSilence * 3);
  writeFile("big", std::string(30'000'000, 'x'));
  const std::string slow = sampleBytes(80'000);
  const std::vector<FtpSite> sites(5);
  for (const int i : {0, 1}) writeFile(sites[i].path("silent"), sampleBytes(100'000));
  writeFile(sites[4].path("slow"), slow);
  for (const char* local : {"g.bin", "r.bin", "s.bin"}) writeFile(local, "old");

  std::vector<Call> calls = {{"getFile", "silent", "g.bin"},
                             {"recvFile", "silent", "r.bin"},
                             {"putFile", "big", "silent"},
                             {"sendFile", "big", "silent"},
                             {"getFile", "slow", "s.bin"}};
  runSideBySide(calls, sites);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NE(calls[i].result, true) << calls[i].method;
    EXPECT_NE(calls[i].result, kComplete) << calls[i].method;
    EXPECT_LT(calls[i].took, kSilence + kAfterSilence) << calls[i].method;
  }
  EXPECT_EQ(readFile("g.bin") + readFile("r.bin"), "oldold");
  EXPECT_EQ(calls[4].result, true);
  EXPECT_GT(calls[4].took, kSilence) << "the slow file came too fast to tell";
  EXPECT_TRUE(readFile("s.bin") == slow);
  EXPECT_THAT(namesIn("."), Not(Contains(HasSubstr(".~"))));
}

template <class Work>
seconds timed(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration_cast<seconds>(std::chrono::steady_clock::now() - start);
}

std::vector<std::string> namesOf(const Value& listing) {
  std::vector<std::string> names;
  for (const Value& entry : listing.asArray()) names.push_back(entry.asArray()[0].asText());
  return names;
}

TEST(FtpSilence, EndsTheDownloadAndTheUploadOfAPair) {
  setTimeLimit(kSilence * 3 + kAfterSilence);
  writeFile("big", std::string(30'000'000, 'x'));
  writeFile("down.bin", "old");
  const FtpSite downloads, uploads;
  writeFile(downloads.path("silent"), sampleBytes(100'000));
  writeFile(uploads.path("silent"), "old");

  Value result;
  EXPECT_LT(timed([&] {
              result = C_FTP_DOWNLOAD(FtpSite::address(), downloads.user(), FtpSite::kPassword, "",
                                      "silent", "down.bin", "", "");
            }),
            kSilence + kAfterSilence);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(readFile("down.bin"), "old");

  EXPECT_LT(timed([&] {
              result = C_FTP_UPLOAD(FtpSite::address(), uploads.user(), FtpSite::kPassword, "",
                                    "big", "silent", "", "");
            }),
            kSilence + kAfterSilence);
  EXPECT_THAT(namesOf(result), ElementsAre("silent"));
  EXPECT_EQ(readFile(uploads.path("silent")), "old");
  EXPECT_THAT(namesIn("."), Not(Contains(HasSubstr(".~"))));
}

// The server keeps silent once the neighbour has arrived whole.
TEST(FtpSilence, ACommandThatTimesOutIsNoRefusal) {
  setTimeLimit(kSilence * 2 + kAfterSilence);
  writeFile("new", sampleBytes(5000));
  const FtpSite site("hushed");
  writeFile(site.path("a"), "old");
  Value listing;
  EXPECT_LT(timed([&] {
              listing = C_FTP_UPLOAD(FtpSite::address(), site.user(), FtpSite::kPassword, "", "new",
                                     "a", "", "");
            }),
            kSilence + kAfterSilence);
  EXPECT_EQ(readFile(site.path("a")), "old");
  EXPECT_THAT(namesIn(site.path()), ElementsAre("a"));
  EXPECT_THAT(namesOf(listing), ElementsAre("a"));
}

}  // namespace
}  // namespace kreto::test
