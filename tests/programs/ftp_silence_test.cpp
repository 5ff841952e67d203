#include <windows.h>

#include <tlhelp32.h>

#include <chrono>
#include <functional>
#include <thread>

#include "ftp_fixture.h"
#include "ftp_pair_call.h"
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
  /// What is done on the same session afterwards.
  std::function<void(Object& ftp)> then;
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
      if (call.then) call.then(*ftp);
    });
  }
  for (std::thread& thread : threads) thread.join();
}

int threadsOfThisProgram() {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  THREADENTRY32 entry{.dwSize = sizeof(THREADENTRY32)};
  int count = 0;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++count;
  }
  CloseHandle(snapshot);
  return count;
}

template <class Work>
seconds timed(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration_cast<seconds>(std::chrono::steady_clock::now() - start);
}

// The server's last word on a store comes later than Windows waits for it, and the session cannot
// tell what the next reply answers. Another server takes a store slowly.
TEST(FtpSilence, EndsEveryTransferOfTheClassButNotASlowOne) {
  setTimeLimit(kSilence * 5);
  writeFile("big", std::string(30'000'000, 'x'));
  const std::string slow = sampleBytes(70'000);
  const std::string small = sampleBytes(5000);
  writeFile("small", small);
  const std::vector<FtpSite> sites = {FtpSite(),       FtpSite(), FtpSite(),
                                      FtpSite(),       FtpSite(), FtpSite("late"),
                                      FtpSite("late"), FtpSite(), FtpSite()};
  for (const int i : {0, 1}) writeFile(sites[i].path("silent"), sampleBytes(100'000));
  writeFile(sites[4].path("slow"), slow);
  for (const char* local : {"g.bin", "r.bin", "s.bin"}) writeFile(local, "old");

  const int threadsBefore = threadsOfThisProgram();
  Value missingDeleted, folderMade;
  std::vector<Call> calls = {{"getFile", "silent", "g.bin"},
                             {"recvFile", "silent", "r.bin"},
                             {"putFile", "big", "silent"},
                             {"sendFile", "big", "silent"},
                             {"getFile", "slow", "s.bin"},
                             {"putFile", "small", "a.bin",
                              [&](Object& ftp) {
                                missingDeleted = ftp.send("deleteFile", "nothere.bin");
                                folderMade = ftp.send("createDirectory", "d");
                              }},
                             {"sendFile", "small", "a.bin"},
                             {"putFile", "big", "dribble"},
                             {"sendFile", "big", "dribble"}};
  runSideBySide(calls, sites);
  const Value expected[] = {false, 20, false, 24};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(calls[i].result, expected[i]) << calls[i].method;
    EXPECT_LT(calls[i].took, kSilence + kAfterSilence) << calls[i].method;
  }
  EXPECT_EQ(readFile("g.bin") + readFile("r.bin"), "oldold");
  EXPECT_EQ(calls[4].result, true);
  EXPECT_GT(calls[4].took, kSilence) << "the slow file came too fast to tell";
  EXPECT_TRUE(readFile("s.bin") == slow);
  EXPECT_THAT(namesIn("."), Not(Contains(HasSubstr(".~"))));

  EXPECT_EQ(calls[5].result, true);
  EXPECT_EQ(calls[6].result, kComplete);
  EXPECT_GT(calls[5].took, seconds(30)) << "the last word came too early to tell";
  for (const int i : {5, 6}) EXPECT_TRUE(readFile(sites[i].path("a.bin")) == small);
  // The server reads them slowly for longer than the limit.
  EXPECT_EQ(calls[7].result, true);
  EXPECT_EQ(calls[8].result, kComplete);
  for (const int i : {7, 8}) EXPECT_GT(calls[i].took, kSilence) << calls[i].method;

  EXPECT_EQ(missingDeleted, false);
  EXPECT_EQ(folderMade, exists(sites[5].path("d")));

  // The four silent calls hang for good, and the server counts as frozen for a while.
  EXPECT_LE(threadsOfThisProgram(), threadsBefore + 4);
  auto ftp = newFtp(FtpSite::address(), sites[4].user(), FtpSite::kPassword);
  EXPECT_LT(timed([&] { EXPECT_EQ(ftp->send("open"), false); }), seconds(5));
  EXPECT_LE(threadsOfThisProgram(), threadsBefore + 4);
  waitUntil([&] { return ftp->send("open").isTrue(); }, "a new session of the recovered server");
  ftp.reset();
  EXPECT_LE(threadsOfThisProgram(), threadsBefore + 4);
}

// A server that keeps silent once the neighbour has arrived whole is no refusal, and one whose
// last word on the neighbour comes late is waited for.
TEST(FtpSilence, EndsTheDownloadAndTheUploadOfAPair) {
  setTimeLimit(kSilence * 2 + kAfterSilence);
  writeFile("big", std::string(30'000'000, 'x'));
  const std::string fresh = sampleBytes(5000);
  writeFile("new", fresh);
  writeFile("down.bin", "old");
  const FtpSite downloads, uploads, hushed("hushed"), late("late");
  writeFile(downloads.path("silent"), sampleBytes(100'000));
  writeFile(uploads.path("silent"), "old");
  for (const FtpSite* site : {&hushed, &late}) writeFile(site->path("a"), "old");

  PairCall download("download", downloads, {"silent", "down.bin", "", ""});
  PairCall upload("upload", uploads, {"big", "silent", "", ""});
  PairCall hushedUpload("upload", hushed, {"new", "a", "", ""});
  PairCall lateUpload("upload", late, {"new", "a", "", ""});
  for (PairCall* call : {&download, &upload, &hushedUpload}) {
    EXPECT_LT(call->took(), kSilence + kAfterSilence);
  }
  EXPECT_EQ(download.result(), "0");
  EXPECT_EQ(readFile("down.bin"), "old");
  EXPECT_EQ(upload.result(), "silent ");
  EXPECT_EQ(readFile(uploads.path("silent")), "old");
  EXPECT_EQ(hushedUpload.result(), "a ");
  EXPECT_EQ(readFile(hushed.path("a")), "old");
  EXPECT_THAT(namesIn(hushed.path()), ElementsAre("a"));

  EXPECT_GT(lateUpload.took(), seconds(30)) << "the last word came too early to tell";
  EXPECT_EQ(lateUpload.result(), "a ");
  EXPECT_TRUE(readFile(late.path("a")) == fresh);
  EXPECT_THAT(namesIn(late.path()), ElementsAre("a"));
  EXPECT_THAT(namesIn("."), Not(Contains(HasSubstr(".~"))));
}

}  // namespace
}  // namespace kreto::test
