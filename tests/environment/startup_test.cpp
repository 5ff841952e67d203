#include <gmock/gmock.h>
#include <kreto/kreto.h>
#include <kreto/system.h>

#include "common/class_builder.h"
#include "support/boxes.h"
#include "support/files.h"
#include "support/host.h"
#include "support/user.h"
#include "support/values.h"
#include "tests/environment/workstation.h"

namespace kreto::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

void supplyProfile(Value date = Date(2024, 5, 17), Value decimals = 2) {
  memvar::setPublic("P_DATUM", date);
  memvar::setPublic("DECIMAL", decimals);
}

class Startup : public testing::Test {
 protected:
  Startup() { setEnvironmentVariable("PAT", "exe"); }
};

TEST_F(Startup, FixesTheSettingsAndMakesTheSharedVariables) {
  logInAs("Petar Petrović");
  supplyProfile();
  EXPECT_EQ(BAZA(), NIL);

  EXPECT_EQ(Date(2024, 5, 7).text(), "07.05.2024");
  EXPECT_FALSE(switches().scoreboard);
  EXPECT_TRUE(switches().confirm);
  EXPECT_FALSE(switches().cancelKey);
  EXPECT_EQ(memvar::get("P_GODINA"), "2024");
  EXPECT_EQ(memvar::get("cUser"), "PETAR-PETROVI-");
  EXPECT_EQ(memvar::get("b_gtrake"), "W+/R");

  supplyProfile(Date());
  BAZA();
  EXPECT_EQ(memvar::get("P_GODINA"), "   0");
}

TEST_F(Startup, ChoosesTheAmountPictureByTheDecimals) {
  const std::pair<Value, Value> cases[] = {
      {0, "##################"},
      {1, "################.#"},
      {2, "###############.##"},
      {3, false},
      {1.5, false},
      {-1, false},
  };
  for (const auto& [decimals, picture] : cases) {
    memvar::release("get_dc2");
    supplyProfile(today(), decimals);
    BAZA();
    EXPECT_EQ(memvar::get("dc2"), decimals);
    EXPECT_EQ(memvar::get("get_dc2"), picture) << decimals;
  }
}

TEST_F(Startup, RemovesTheLeftOversThatItCan) {
  for (const char* name : {"A.FRC", "held.frc", "B.FRCX", "SUB\\C.FRC"}) writeFile(name);
  const HeldFile held("held.frc");
  supplyProfile();
  BAZA();
  EXPECT_FALSE(exists("A.FRC"));
  EXPECT_TRUE(exists("held.frc") && exists("B.FRCX") && exists("SUB\\C.FRC"));
}

TEST_F(Startup, NamesWhatTheHostLeftOut) {
  const auto error = [] { return errorOf([] { BAZA(); }); };
  EXPECT_THAT(error(), AllOf(HasSubstr("BAZA"), HasSubstr("P_DATUM")));
  memvar::setPublic("P_DATUM", today());
  EXPECT_THAT(error(), AllOf(HasSubstr("BAZA"), HasSubstr("DECIMAL")));
  supplyProfile(today(), "2");
  EXPECT_THAT(error(), AllOf(HasSubstr("BAZA"), HasSubstr("DECIMAL")));
}

class Session : public Object {
 public:
  void disconnect() { tellTest("disconnected"); }

  const Class& objectClass() const override {
    static const Class& table =
        ClassBuilder<Session>("Session").method("disconnect", &Session::disconnect);
    return table;
  }
};

HOST_PROGRAM(starting) {
  memvar::setPublic("oSession", std::make_shared<Session>());
  supplyProfile();
  BAZA();
  tellTest("running");
}

TEST(LauncherRule, LetsTheMainProgramItsChildrenAndAMarkedFolderThrough) {
  writeFile("E:\\MARKED\\exe");
  const HostOptions allowed[] = {
      {.path = "c_noriks.exe"},
      {.path = "PLATE.EXE", .environment = {{"PAT", "exe"}}},
      {.path = "E:\\MARKED\\PLATE.EXE"},
  };
  for (const HostOptions& options : allowed) {
    EXPECT_EQ(Host("starting", options).readLine(), "running") << options.path;
  }
}

TEST(LauncherRule, RefusesAnyOtherProgramAndEndsItInOrder) {
  makeFolder("exe");
  Desktop desktop;
  Host host("starting", {.path = "C:\\PAKET\\PLATE.EXE", .environment = {{"PAT", "EXE"}}});
  answerBox(desktop, {"STOP::",
                      "Aktiviranje EXE programa:\rC:\\PAKET\\PLATE.EXE\r"
                      "samo iz programskog paketa:\rC:\\PAKET\\C_NORIKS.EXE",
                      BoxIcon::Error});
  EXPECT_EQ(host.wait(), 0);
  EXPECT_EQ(host.output(), "disconnected\n");
}

HOST_PROGRAM(quitting) {
  memvar::setPublic("oSession", 7);
  atProgramEnd([] { tellTest("ended"); });
  QUIT_QUIT();
  tellTest("went on");
}

TEST(Quitting, PassesOverASessionThatIsNoObject) {
  Host host("quitting");
  EXPECT_EQ(host.wait(), 0);
  EXPECT_EQ(host.output(), "ended\n");
}

constexpr int kLineOfStop = __LINE__ + 3;
void postInvoice() {
  const Routine routine;
  PREKID(12.5);
}

TEST(StopBox, ShowsTheValueAndTheCallers) {
  const std::string line = std::to_string(kLineOfStop);
  User user([&](Desktop& desktop) {
    answerBox(desktop,
              {"PREKID --- " + line, "12.5\r" + std::string(43, '-') + "\rpostInvoice --- " + line +
                                         "\r --- 0\r --- 0\r "});
  });
  postInvoice();
}

}  // namespace
}  // namespace kreto::test
