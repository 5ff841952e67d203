#include <kreto/system.h>

#include "dialogue.h"
#include "support/files.h"
#include "support/host.h"
#include "support/signals.h"

namespace kreto::test {
namespace {

using namespace testing;

/// Notes its arguments in "started", and ends when the file "hold" is gone.
HOST_PROGRAM(worker) {
  ASSERT_TRUE(replaceFile("started", join(hostArguments(), ",")));
  waitUntil([] { return !exists("hold"); });
  writeFile("ended");
}

std::string argumentsOfWorker() {
  waitUntil([] { return exists("started"); }, "the worker's start");
  return readFile("started");
}

class Starters : public Test {
 protected:
  Starters() {
    installHost("worker", "RAD.EXE");
    writeFile("BAD.EXE", "no program");
  }

  void expectUsable(const gui::Part& focus) const {
    EXPECT_TRUE(Desktop::find("Host")->enabled());
    EXPECT_EQ(gui::appFocus(), focus);
  }

  const HostWindow host;
};

TEST_F(Starters, AWaitingStartKeepsTheUserOutUntilTheProgramHasEnded) {
  writeFile("hold");
  const User user([](Desktop& desktop) {
    EXPECT_EQ(argumentsOfWorker(), "a,b c");
    EXPECT_FALSE(desktop.find("Host")->enabled());
    eraseFile("hold");
  });
  EXPECT_EQ(STARTUJ_EXE("RAD.EXE", "a \"b c\"", NIL, false), NIL);
  EXPECT_TRUE(exists("ended"));
  EXPECT_TRUE(Desktop::find("Host")->enabled());
  EXPECT_EQ(gui::appFocus()->topLevel(), host.dialog);
}

TEST_F(Starters, EachHasItsParametersAndItsWayOfWaiting) {
  const struct {
    const char *call, *arguments;
    bool waits;
  } cases[] = {
      {"STARTUJ_EXE('RAD.EXE')", "", false},
      {"STARTUJ('RAD.EXE', 'x')", "x", false},
      {"START1('RAD.EXE', 'Naslov')", "", true},
      {"START2('RAD.EXE', 'Naslov')", "", false},
      {"START_EXE_PROGRAMA('RAD.EXE')", "F", false},
      {"START_EXE_PROGRAMA('RAD.EXE', 'x', NIL, NIL, .F.)", "x", true},
      {"RUN__SHELL('x', 'C:\\PAKET\\RAD.EXE', .F.)", "x", true},
  };
  for (const auto& [call, arguments, waits] : cases) {
    SCOPED_TRACE(call);
    if (!waits) writeFile("hold");
    Expression(call).evaluate();
    EXPECT_EQ(exists("ended"), waits);
    EXPECT_EQ(argumentsOfWorker(), arguments);
    removeFile("hold");
    waitUntil([] { return removeFile("ended"); });
    eraseFile("started");
  }
}

TEST_F(Starters, AMissingProgramIsReportedOnlyWhenTheSettingSaysSo) {
  Listener listener;
  EXPECT_EQ(START1("NEMA.EXE"), NIL);
  EXPECT_THAT(listener.heard(), IsEmpty());
  STARTUJ_REFERAT("NEMA.EXE");
  EXPECT_THAT(listener.heard(), ElementsAre(Pair(50, 1)));

  INI_WRITE("N", "GLAVNI_MENI", "PRIKAZ_NAZIVA_EXE_FAJLA_AKO_GA_NEMA", 1);
  const User user([](Desktop& desktop) {
    readBox(desktop, "NEMA PROGRAMA", StartsWith("Nema programa;Plate;nema.exe;"), "no_program");
    readBox(desktop, "NEMA PROGRAMA", StartsWith("Nema programa; ;TEST.EXE;"));
  });
  START2("nema.exe", "Plate");
  STARTUJ_REFERAT();
}

TEST_F(Starters, AMissingAddOnIsAlwaysReported) {
  const User user([](Desktop& desktop) {
    readBox(desktop, "STOP",
            StartsWith("Nema programa:;     C:\\PAKET\\XXX.EXE;Program se isporučuje"),
            "no_add_on");
    readBox(desktop, "Naslov", StartsWith("NEMA PROGRAMA:;C:\\PAKET\\XXX.DLL;"));
  });
  EXPECT_EQ(START_EXE_PROGRAMA(), false);
  EXPECT_EQ(START_DLL_PROGRAMA(NIL, NIL, NIL, "Naslov"), false);
}

TEST_F(Starters, ARefusedStartGivesAdviceAndTheWindowBack) {
  const User user([](Desktop& desktop) {
    for (int i = 0; i < 3; ++i) {
      readBox(desktop, "STOP", HasSubstr(";    Run as administrator;"), "refused_start");
    }
  });
  EXPECT_EQ(START_EXE_PROGRAMA("BAD.EXE"), false);
  expectUsable(host.edit);
  START1("BAD.EXE");
  EXPECT_TRUE(Desktop::find("Host")->enabled());
  EXPECT_EQ(RUN__SHELL("", "BAD.EXE", true), NIL);
}

TEST_F(Starters, CallsAFunctionOfAnotherLibrary) {
  duplicateFile(exampleProgram("VERAREDIVOD.DLL"), "VERAREDIVOD.DLL");
  const User user([](Desktop& desktop) {
    readBox(desktop, "VERAREDIVOD", EndsWith(";F"));
    readBox(desktop, "STOP", StartsWith("NEMA FUNKCIJE Nema U PROGRAMU:"));
    readBox(desktop, "STOP", StartsWith("PROGRAM SE NE MOŽE UČITATI:"));
  });
  EXPECT_EQ(START_DLL_PROGRAMA("VERAREDIVOD.DLL", "FunkcijaTavo"), true);
  expectUsable(host.edit);
  EXPECT_EQ(START_DLL_PROGRAMA("VERAREDIVOD.DLL", "Nema"), false);
  EXPECT_EQ(START_DLL_PROGRAMA("BAD.EXE", "Nema"), false);
  expectUsable(host.edit);
}

TEST_F(Starters, AnErrorInsideTheLibraryGoesToTheCallerAndFreesTheWindow) {
  const ErrorHandlerScope handler([&](const Error& error) {
    EXPECT_FALSE(host.dialog->isEnabled());
    breakOut(error);
  });
  EXPECT_THROW(START_DLL_PROGRAMA("KRETO.DLL", "PROCENAT_A_KROZ_B", "no number"), Break);
  expectUsable(host.edit);
}

TEST_F(Starters, TheDemonstrationNamesEachStarter) {
  memvar::setPublic("GlavniProzor", gui::Part(host.dialog));
  const User user([](Desktop& desktop) {
    for (const std::string name : {"STARTUJ_EXE", "STARTUJ", "START1", "START2", "STARTUJ_REFERAT",
                                   "START_EXE_PROGRAMA", "START_DLL_PROGRAMA"}) {
      const Window box = desktop.waitFor("");
      EXPECT_EQ(box.text(), name);
      box.press(Key::Enter);
      if (name.ends_with("PROGRAMA")) readBox(desktop, "STOP", HasSubstr("VERAREDIVOD"));
    }
  });
  TEST_STARTUJ_EXE();
}

TEST(ParameterText, HasFourWords) {
  EXPECT_EQ(PAR_PARSIRAJ_XTIP("a"), (Array{"a", "", "", ""}));
  EXPECT_EQ(PAR_PARSIRAJ_XTIP("a  b"), (Array{"a", "", "b", ""}));
  EXPECT_EQ(PAR_PARSIRAJ_XTIP("a b|c d e"), (Array{"a", "b", "c", "d"}));
}

}  // namespace
}  // namespace kreto::test
