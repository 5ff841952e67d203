#include <gmock/gmock.h>

#include "support/console.h"
#include "support/files.h"
#include "support/host.h"
#include "support/user.h"

namespace kreto::test {
namespace {

using testing::HasSubstr;

const std::string kTextModeProgram = kProgramFolder + "\\NALOG.EXE";

TEST(TextModeProgram, IsRefusedWithoutTheMainProgram) {
  Desktop desktop;
  Host program(exampleProgram("NALOG.EXE"), {.path = kTextModeProgram});
  const Window box = desktop.waitFor("STOP::");
  EXPECT_THAT(box.text(), HasSubstr("C_NORIKS.EXE"));
  box.push(BoxButton::Ok);
  program.wait();
}

TEST(TextModeProgram, TakesAnEntryWhenTheMainProgramStartsIt) {
  duplicateFile(exampleProgram("NALOG.EXE"), kTextModeProgram);
  Desktop desktop;
  Host mainProgram(exampleProgram("C_NORIKS.EXE"),
                   {.path = kProgramFolder + "\\C_NORIKS.EXE", .arguments = {"nalog"}});
  Console::attachTo("NALOG.EXE");

  const Window console = Console::waitFor(6, 20, L"Datum:");
  console.type("Računar\r100000\r\r3");
  Console::waitFor(12, 33, L"Broj rata:  3");
  screenshot("text_mode_entry");
  console.press(Key::Enter);
  Console::waitFor(14, 32, L"pritisni Enter").press(Key::Enter);
  Console::waitFor(12, 32, L"Nalog je upisan").press(Key::Enter);
  Console::waitFor(4, 1, L" 3. rata   33.333,34");
  screenshot("text_mode_report");
  console.press(Key::Esc);
  EXPECT_EQ(mainProgram.wait(), 0);
}

}  // namespace
}  // namespace kreto::test
