#include <kreto/gui.h>
#include <windows.h>

#include <thread>

#include "ftp_fixture.h"
#include "support/encoding.h"
#include "support/values.h"

namespace kreto::test {
namespace {

using namespace testing;

enum Element {
  kStatus,
  kBlock,
  kSoFar,
  kPerCent,
  kRate,
  kAverage,
  kLeft,
  kAverageLeft,
  kTries,
  kLast
};

class FtpTransfer : public FtpTest {
 protected:
  /// Gives the final status, and leaves a copy of every notification in `reports`.
  Value transfer(const char* method, const std::string& from, const std::string& to,
                 const Value& tries = NIL) {
    reports.clear();
    const Block note = block([&](const std::vector<Value>& report) {
      reports.push_back(report);
      if (onReport) onReport();
    });
    EXPECT_EQ(ftp->send(method, from, to, note, tries), Value(ftp));
    EXPECT_EQ(std::ranges::count(column(kLast), true), 1);
    return reports.back()[kStatus];
  }

  std::vector<Value> column(Element element) const {
    std::vector<Value> values;
    for (const auto& report : reports) values.push_back(report[element]);
    return values;
  }

  void expectThreeBlocks() const {
    EXPECT_THAT(reports.front(), ElementsAre(255, 0, 0, 0, 0, 0, "00:00:00", "00:00:00", 0, false));
    EXPECT_THAT(column(kStatus), ElementsAre(255, 255, 255, 255, 1));
    EXPECT_THAT(column(kBlock), ElementsAre(0, 1024, 1024, 452, 452));
    EXPECT_THAT(column(kPerCent), ElementsAre(0, 40.96, 81.92, 100, 100));
    const auto isRate = Truly(
        [](const Value& rate) { return rate.asNumber() > 0 && rate.asNumber() <= 2500 * 100; });
    EXPECT_THAT(reports.back(),
                ElementsAre(1, 452, 2500, 100, isRate, isRate, "00:00:00", "00:00:00", 0, true));
  }

  const std::string content = sampleBytes(2500);
  std::vector<std::vector<Value>> reports;
  std::function<void()> onReport;
};

TEST_F(FtpTransfer, MovesAFileBothWaysInBlocks) {
  writeFile("up.bin", content);
  transfer("sendFile", "up.bin", "a.bin");
  expectThreeBlocks();
  EXPECT_TRUE(readFile(site.path("a.bin")) == content);

  writeFile("down.bin", "old");
  onReport = [&] { EXPECT_EQ(readFile("down.bin") == content, reports.back()[kLast].isTrue()); };
  transfer("recvFile", "a.bin", "down.bin", /*tries=*/0);
  expectThreeBlocks();
}

TEST_F(FtpTransfer, AnEmptyFileTakesNoBlock) {
  writeFile("empty");
  writeFile("down.bin", "old");
  transfer("sendFile", "empty", "a.bin");
  EXPECT_THAT(column(kStatus), ElementsAre(255, 1));
  transfer("recvFile", "a.bin", "down.bin");
  EXPECT_THAT(column(kStatus), ElementsAre(255, 1));
  EXPECT_EQ(readFile("down.bin"), "");
}

TEST_F(FtpTransfer, AFileThatCannotBeOpenedGivesOneNotification) {
  writeFile(site.path("a.bin"), content);
  writeFile("local", "old");
  writeFile("locked", "old");
  setReadOnly("locked");
  const struct {
    const char *method, *from, *to;
    int status;
  } cases[] = {
      {"sendFile", "missing", "b.bin", 2},  {"sendFile", "local", "nema/b.bin", 17},
      {"recvFile", "a.bin", "nema\\b", 2},  {"recvFile", "a.bin", "locked", 2},
      {"recvFile", "missing", "local", 17},
  };
  for (const auto& [method, from, to, status] : cases) {
    transfer(method, from, to);
    EXPECT_THAT(column(kStatus), ElementsAre(status)) << method << " " << from << " " << to;
  }
  EXPECT_EQ(readFile("local"), "old");
  EXPECT_THAT(namesIn(site.path()), ElementsAre("a.bin"));
  EXPECT_THAT(errorOf([&] { ftp->send("sendFile", "local", "b.bin"); }),
              HasSubstr("a code block or a window"));
}

TEST_F(FtpTransfer, AnIncompleteDownloadLeavesTheLocalFile) {
  writeFile("E:\\a.bin", "old");
  for (const char* remote : {"aborted", "grown", "unlisted_aborted", "lost"}) {
    writeFile(site.path(remote), sampleBytes(4096));
    EXPECT_THAT(transfer("recvFile", remote, "E:\\a.bin"), AnyOf(255, 20, 17)) << remote;
    EXPECT_EQ(readFile("E:\\a.bin"), "old") << remote;
  }
  EXPECT_THAT(namesIn("E:"), ElementsAre("a.bin"));
}

TEST_F(FtpTransfer, ADownloadOntoAFullDiskFailsAndLeavesTheLocalFile) {
  const std::string drive = smallDrive();
  if (drive.empty()) GTEST_SKIP() << whyNoSmallDrive();
  // Windows' listing ends such a name at its blank.
  writeFile(site.path("velika knjiga"), sampleBytes(1'000'000));
  const std::string local = drive + "\\knjige.dbf";
  const std::string good = sampleBytes(300'000);
  writeFile(local, good);

  EXPECT_EQ(transfer("recvFile", "velika knjiga", local), 8);
  EXPECT_LT(reports.back()[kPerCent].asNumber(), 100);
  EXPECT_TRUE(readFile(local) == good);
  EXPECT_THAT(namesIn(drive), ElementsAre("knjige.dbf"));
}

TEST_F(FtpTransfer, AFileThatIsNotListedStillMoves) {
  writeFile("up.bin", content);
  EXPECT_EQ(transfer("sendFile", "up.bin", "unlisted"), 1);
  EXPECT_EQ(transfer("recvFile", "unlisted", "down.bin"), 1);
  expectThreeBlocks();
  EXPECT_TRUE(readFile("down.bin") == content);
}

TEST_F(FtpTransfer, AnUploadThatTheServerDropsIsNeverComplete) {
  writeFile("small", sampleBytes(2000));
  EXPECT_EQ(transfer("sendFile", "small", "aborted"), 24);
  EXPECT_EQ(transfer("sendFile", "small", "lost"), 24);

  ftp->send("open");
  writeFile("large", std::string(30'000'000, 'x'));
  EXPECT_EQ(transfer("sendFile", "large", "lost"), 24);
  reports.erase(reports.begin(), reports.end() - 4);
  EXPECT_THAT(column(kStatus), Each(24));
  EXPECT_THAT(column(kTries), ElementsAre(1, 2, 3, 3));
}

TEST_F(FtpTransfer, AFailedStepIsTriedAgain) {
  writeFile("up.bin", content);
  onReport = [&] { writeFile("up.bin", reports.size() == 1 ? "" : content); };
  transfer("sendFile", "up.bin", "a.bin");
  EXPECT_THAT(column(kStatus), ElementsAre(255, 4, 255, 255, 255, 1));
  EXPECT_THAT(column(kTries), ElementsAre(0, 1, 0, 0, 0, 0));
  EXPECT_TRUE(readFile(site.path("a.bin")) == content);

  transfer("sendFile", "up.bin", "a.bin", /*tries=*/-1);
  EXPECT_THAT(column(kStatus), ElementsAre(255, 4, 4));
}

TEST_F(FtpTransfer, TheHostMayBreakItOff) {
  writeFile(site.path("a.bin"), content);
  size_t last = 2;
  onReport = [&] {
    if (reports.size() == last) breakOut({});
  };
  EXPECT_EQ(transfer("recvFile", "a.bin", "down.bin"), 240);
  EXPECT_FALSE(exists("down.bin"));

  last = 4;
  EXPECT_EQ(transfer("recvFile", "a.bin", "down.bin"), 1) << "after the last block";
  EXPECT_TRUE(readFile("down.bin") == content);
}

// Windows gives the values of closed handles to the handles that it opens next.
TEST_F(FtpTransfer, ASessionEndedMidTransferLeavesTheHandlesOfLaterSessionsAlone) {
  writeFile(site.path("a.bin"), content);
  std::vector<std::shared_ptr<Object>> later;
  onReport = [&] {
    if (reports.size() != 2) return;
    ftp->send("close");
    for (int i = 0; i < 3; ++i) {
      later.push_back(newFtp(FtpSite::address(), site.user(), FtpSite::kPassword));
      EXPECT_EQ(later.back()->send("open"), true);
    }
  };
  EXPECT_NE(transfer("recvFile", "a.bin", "down.bin"), 1);
  EXPECT_FALSE(exists("down.bin"));
  ASSERT_EQ(later.size(), 3u);
  for (const auto& session : later) EXPECT_EQ(session->send("directory").asArray().size(), 1u);
}

// As another program's clean-up would try while the download is under way.
TEST_F(FtpTransfer, NobodyRemovesADownloadWhileItIsWritten) {
  writeFile(site.path("a.bin"), content);
  std::vector<std::string> removed;
  onReport = [&] {
    for (const std::string& name : namesIn(kProgramFolder)) {
      if (name.starts_with("down.bin.~") && DeleteFileW(toUtf16(name).c_str())) {
        removed.push_back(name);
      }
    }
  };
  EXPECT_EQ(transfer("recvFile", "a.bin", "down.bin"), 1);
  EXPECT_THAT(removed, IsEmpty());
  EXPECT_TRUE(readFile("down.bin") == content);
}

TEST_F(FtpTransfer, AWindowGetsTheSameArrayInEveryEvent) {
  const gui::Scoped window(gui::makePart<gui::XbpDialog>({.size = {200, 100}, .visible = false}));
  window->create();
  window->on(gui::Event{134218229},
             [&](const std::vector<Value>& report) { reports.push_back(report); });
  writeFile("up.bin", content);
  ftp->send("sendFile", "up.bin", "a.bin", gui::Part(window));
  EXPECT_THAT(reports, IsEmpty());
  gui::dispatchWaitingEvents();
  EXPECT_THAT(column(kStatus), ElementsAre(1, 1, 1, 1, 1));
}

TEST_F(FtpTransfer, TwoThreadsTakeTurns) {
  const std::string large = sampleBytes(500'000);
  writeFile("up.bin", large);
  const auto send = [&](const char* remote) {
    ftp->send("sendFile", "up.bin", remote, block([] {}));
  };
  std::thread other(send, "a.bin");
  send("b.bin");
  other.join();
  EXPECT_TRUE(readFile(site.path("a.bin")) == large);
  EXPECT_TRUE(readFile(site.path("b.bin")) == large);
}

}  // namespace
}  // namespace kreto::test
