#include <gmock/gmock.h>
#include <kreto/gui.h>
#include <kreto/kreto.h>
#include <kreto/system.h>
#include <windows.h>

#include <set>

#include "build_settings.h"
#include "support/boxes.h"
#include "support/files.h"
#include "support/host.h"
#include "support/user.h"

namespace kreto::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

HOST_PROGRAM(informing) {
  const auto mainWindow = gui::makeDialog("Obračun plata", {400, 300});
  mainWindow->create();
  gui::setAppWindow(mainWindow);
  X_INFO();
}

/// A copy of the test program, as if it had been linked for this subsystem of Windows.
void installProgram(const std::string& path, WORD subsystem) {
  std::string image = readFile(testProgramPath());
  const auto* stub = reinterpret_cast<const IMAGE_DOS_HEADER*>(image.data());
  reinterpret_cast<IMAGE_NT_HEADERS*>(&image[stub->e_lfanew])->OptionalHeader.Subsystem = subsystem;
  writeFile(path, image);
  setFileDate(path, 2022, 3, 15);
}

TEST(ProgramInformation, GivesTheTitleOfAWindowedProgramOnly) {
  struct Case {
    WORD subsystem;
    std::string title;
    std::string kind;
  };
  const Case cases[] = {
      {IMAGE_SUBSYSTEM_WINDOWS_CUI, "", "Full screen TXT 32-bitni mod"},
      {IMAGE_SUBSYSTEM_WINDOWS_GUI, "Obračun plata", "GUI windows 32 bitni mod"},
  };
  for (const auto& [subsystem, title, kind] : cases) {
    const std::string path = "E:\\" + std::to_string(subsystem) + "\\PLATE.EXE";
    installProgram(path, subsystem);
    Desktop desktop;
    Host host("informing", {.path = path});
    const Window box = desktop.waitFor("Info programa");
    EXPECT_THAT(
        split(box.texts().at(0), kCrLf),
        ElementsAre("EXE fajl programa: PLATE.EXE", "Naziv programa: " + title,
                    "Verzija programa: 2022-03-15", "Program: " + path, "Tip programa: " + kind));
    screenshot("program_information");
    box.press(Key::Enter);
    EXPECT_EQ(host.wait(), 0);
  }
}

TEST(ProgramInformation, TheMakersTextIsShownOnlyInModeZero) {
  const std::string text = XBOX_AUTOR(1).asText();
  EXPECT_THAT(split(text, kCrLf),
              ElementsAre(StartsWith(KRETO_MAKER_NAME " ® - "), EndsWith(" (PLOM)"),
                          "Računovodstveni programski paket  L E D R A N O V ™ ", " ",
                          "Program\t:" + programFileName(), "Verzija\t:" + GDE_VER().asText(),
                          "Folder\t:" + testProgramPath(), std::string(57, ' '),
                          EndsWith("  -  " KRETO_MAKER_EMAIL)));
  User user([&](Desktop& desktop) {
    answerBox(desktop, {KRETO_MAKER_NAME " ®", text, BoxIcon::Information});
  });
  EXPECT_EQ(XBOX_AUTOR(), text);
}

TEST(LibraryVersion, IsGoodFromTheOldestDateOn) {
  EXPECT_EQ(KRETODLL_VERZIJA(), true);
  writeFile("č.dll");
  setFileDate("č.dll", 2010, 4, 25, 0, 0);
  EXPECT_EQ(KRETODLL_VERZIJA("č.dll", 2), true);

  const auto oldBox = [](const std::string& facts) {
    return ExpectedBox{"VERZIJA NIJE U REDU ",
                       "Radite sa starom neispravnom verzijom \r" + facts +
                           "\rPreuzmite sa interneta novu verziju.",
                       BoxIcon::Error};
  };
  User user([&](Desktop& desktop) {
    answerBox(desktop, {"VERZIJA JE U REDU",
                        "Radite sa novom ispravnom verzijom\rČ.DLL\r25.04.2010 < 25.04.2010",
                        BoxIcon::Information});
    answerBox(desktop, oldBox("Č.DLL\r25.04.2010 < 24.04.2010"));
    answerBox(desktop, oldBox("NEMA\r25.04.2010 <   .  .    "));
  });
  EXPECT_EQ(KRETODLL_VERZIJA("č.dll", 1), true);
  setFileDate("č.dll", 2010, 4, 24, 23, 59);
  EXPECT_EQ(KRETODLL_VERZIJA("č.dll"), false);
  EXPECT_EQ(KRETODLL_VERZIJA("nema"), false);
}

TEST(UniqueNumbers, AreShownFourAtATime) {
  User user([](Desktop& desktop) {
    const Window box = desktop.waitFor("JBR TEST");
    std::set<std::string> numbers;
    for (const std::string& line : split(box.texts().at(0), kCrLf)) {
      if (!isBlank(line)) numbers.insert(line);
    }
    EXPECT_EQ(numbers.size(), 4u);
    box.press(Key::Enter);
  });
  EXPECT_EQ(JBR_TEST(), NIL);
}

}  // namespace
}  // namespace kreto::test
