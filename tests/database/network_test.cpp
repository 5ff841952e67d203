/*
 * Checks how tables are shared: how long the lock functions keep trying, in which area NET_USE
 * opens, and what a user is told when data is busy. The tests replace the tone output, which
 * sounds once for each round of waiting, and use it to count rounds and to put a key in the
 * keyboard buffer. One test starts eight host processes that post to the same table, and then
 * looks for a lost record or increment.
 */
#include <gmock/gmock.h>
#include <kreto/kreto.h>
#include <kreto/system.h>

#include <list>

#include "support/files.h"
#include "support/host.h"
#include "support/signals.h"
#include "support/user.h"
#include "support/values.h"
#include "tests/messages/boxes.h"
#include "tests/runtime/tables/customers.h"

namespace kreto::tables {
namespace {

using testing::HasSubstr;

TEST(Retrying, SoundsOneToneForEachRoundAndAKeyEndsTheWait) {
  createCustomers("TEST", {"a"});
  Table& other = use("TEST");
  // The first area holds the lock on the whole table, so what the second area asks for is refused,
  // although both belong to this program.
  ASSERT_TRUE(other.lockTable());
  useAgain("TEST");
  int tones = 0;
  setToneOutput([&](int hertz, int) {
    EXPECT_EQ(hertz, 1100);
    ++tones;
    // The key ends the round's wait at once, so even 200 rounds take little time.
    stuffKey(Key::Space);
  });

  const struct {
    Value seconds, retry;
    // Without retry there is no round at all, and none with negative seconds either. With retry,
    // missing seconds mean one round and 200 mean 200.
    int tones;
  } cases[] = {{NIL, NIL, 0}, {0, false, 0}, {-1, true, 0}, {NIL, true, 1}, {200, true, 200}};
  for (const auto& [seconds, retry, expected] : cases) {
    for (const Export& function : {FIL_LOCK, REC_LOCK, ADD_REC}) {
      EXPECT_EQ(function(seconds, retry), false);
      EXPECT_EQ(std::exchange(tones, 0), expected) << seconds;
    }
    // NET_USE works in the current area, so it gets a borrowed one and leaves the refused table
    // open for the next case.
    const BorrowedArea area;
    EXPECT_EQ(NET_USE(NIL, true, seconds, retry), false);
    EXPECT_EQ(std::exchange(tones, 0), expected) << seconds;
  }
  // Each round must have used up the key it was given, so none is left.
  EXPECT_EQ(waitForKey(Hundredths(0)), Key::None);

  // The fifth tone frees the table instead of sending a key. Zero seconds with retry set no limit,
  // so the lock is obtained after five rounds.
  setToneOutput([&](int, int) { ++tones == 5 ? other.unlock() : stuffKey(Key::Space); });
  EXPECT_EQ(REC_LOCK(0, true), true);
  EXPECT_EQ(tones, 5);
}

TEST(Retrying, NetUseOpensInTheCurrentArea) {
  createCustomers("TEST", {"a"});
  select(4);
  // With no table in the area the answer is false at once, though these arguments would otherwise
  // wait without limit.
  EXPECT_EQ(REC_LOCK(0, true), false);
  // Negative seconds make NET_USE give up even though the table is free, while ADD_REC below still
  // succeeds with them.
  EXPECT_EQ(NET_USE("TEST", false, -1), false);
  EXPECT_EQ(NET_USE(), true);
  EXPECT_EQ(tableNamed("TEST")->area(), 4);
  EXPECT_EQ(ADD_REC(-1), true);
  EXPECT_EQ(current().recordNumber(), 2u);
  EXPECT_THAT(test::errorOf([] { NET_USE("NEMA", false, 0, true); }),
              HasSubstr("NEMA.DBF cannot be opened"));
}

const std::string kShared = test::kShare + "\\KUPCI";
constexpr int kWorkstations = 8;
constexpr int kPostings = 50;

/// Raises the counter in the first record, and appends a record that ends up with its value.
HOST_PROGRAM(posts) {
  setToneOutput([](int, int) { stuffKey(Key::Space); });
  ASSERT_EQ(NET_USE(kShared), true);
  Table& table = current();
  table.openIndex(kShared);
  // The hosts report here and wait, so that the posting starts only when all of them have the
  // table open.
  test::tellTest("ready");
  test::hearTest();
  for (int posting = 0; posting < kPostings; ++posting) {
    table.goTo(1);
    ASSERT_EQ(REC_LOCK(0, true), true);
    // The counter is read only under the lock. Read before it, two stations could see the same
    // value and one increment would be lost.
    const Number counter = table.get("SALDO").asNumber() + 1;
    table.put("SALDO", counter);
    table.unlock();
    ASSERT_EQ(ADD_REC(0, true), true);
    table.put("NAZIV", counter.zeroPadded(4));
    // The same number goes into the indexed NAZIV and into OPIS, so a record that mixes two
    // postings can be told.
    table.put("OPIS", counter.zeroPadded(4));
    table.unlock();
  }
}

TEST(Network, EightWorkstationsLoseNoRecordAndNoIncrement) {
  test::setTimeLimit(std::chrono::minutes(4));
  createCustomers(kShared, {"0001"});
  ASSERT_EQ(C_NTX(kShared, kShared, "PADR(NAZIV, 100)"), true);
  std::list<test::Host> hosts;
  while (hosts.size() < kWorkstations) hosts.emplace_back("posts");
  for (test::Host& host : hosts) host.readLine();
  for (test::Host& host : hosts) host.writeLine("go");
  for (test::Host& host : hosts) EXPECT_EQ(host.wait(), 0) << host.output();

  constexpr int kRecords = 1 + kWorkstations * kPostings;
  Table& table = use(kShared);
  table.openIndex(kShared);
  EXPECT_EQ(table.get("SALDO"), kRecords);
  EXPECT_EQ(table.recordCount(), RecordNumber{kRecords});
  // In index order the record at place n must carry the number n twice: 2 * 10001 is 20002, padded
  // to 00020002. A lost or doubled record shifts the places of those after it.
  for (int counter = 2; counter <= kRecords; ++counter) {
    table.skip();
    ASSERT_EQ(table.evaluate("TRIM(NAZIV) + OPIS"), Number(counter * 10001).zeroPadded(8));
  }
}

TEST(BusyBoxes, TakeTheTitleAtOppositeEnds) {
  // S_NET has a fixed title and puts its argument in the first line; C_NET makes the argument its
  // title. The boxes are answered in the order of the calls below.
  const test::User user([](test::Desktop& desktop) {
    const std::string lastLines =
        ";Pokušajte pristup ponovo malo kasnije;kad trenutni korisnik oslobodi podatke";
    const test::Window locked =
        desktop.waitFor("STOP :: ZAUZETO U MREŽI OD STRANE DRUGOG KORISNIKA");
    EXPECT_EQ(test::boxText(locked), "Kupci" + lastLines);
    test::screenshot("busy_s_net");
    locked.press(Key::Enter);

    const test::Window common = desktop.waitFor("Kupci");
    EXPECT_EQ(test::boxText(common), "Pristup podacima trenutno nije moguć." + lastLines);
    test::screenshot("busy_c_net");
    common.push("    OK    ");
  });
  // Declared here, so that the value set during the calls is still there after them.
  memvar::declarePublic("cBox");
  S_NET("Kupci");
  C_NET("Kupci");
  EXPECT_EQ(memvar::get("cBox"), "ALERTBOX");
}

TEST(ComputerNames, ComeFromTheStartOfAPath) {
  // A name counts only if a backslash follows it, so the last two paths give an empty text. The
  // blank before PODACI is trimmed.
  const std::pair<const char*, const char*> cases[] = {
      {"\\\\SRV\\DATA", "SRV"}, {"D:\\ PODACI\\2024", "PODACI"}, {"\\\\SRV", ""}, {"D:", ""}};
  for (const auto& [path, name] : cases) EXPECT_EQ(UZMI_NAZIV_RACUNARA_IZ_DB_ADRESA(path), name);

  const std::string own = "\\\\" + NETNAME().asText();
  EXPECT_EQ(USVOJI_NAZIV_RACUNARA_PREMA_POCETKU_DB_ADRESA(" d:\\X"), Array({own, own}));
  EXPECT_EQ(USVOJI_NAZIV_RACUNARA_PREMA_POCETKU_DB_ADRESA("\\\\SRV\\X", "drugi"),
            Array({own, "\\\\drugi"}));
}

}  // namespace
}  // namespace kreto::tables
