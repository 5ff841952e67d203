#include <gmock/gmock.h>
#include <kreto/kreto.h>

#include "support/host.h"
#include "support/user.h"
#include "tests/settings/settings_files.h"

// Settings on a drive that is full to the last byte: a change that cannot be written whole is not
// written at all, and the caller hears of it.

namespace kreto::test {
namespace {

using testing::ElementsAre;

/// A hand-kept settings file of 22 sections, with comments, blanks and a line of no known form.
std::string handKeptSettings() {
  std::string text = "; podešeno ručno\r\n";
  for (int section = 1; section <= 22; ++section) {
    text += "[Odeljak" + std::to_string(section) + "]\r\n  ključ = vrednost " +
            std::to_string(section) + "\r\n;stari=1\r\nred bez znaka\r\n\r\n";
  }
  return text;
}

class FullDrive : public testing::Test {
 protected:
  void SetUp() override {
    if (small.empty()) GTEST_SKIP() << "no small drive to fill: " << whyNoSmallDrive();
  }

  void fill() const {
    fillDrive(small + "\\PUNO.BIN");
    ASSERT_EQ(freeBytes(small), 0u);
  }

  /// A program of the package, installed in `folder` on the small drive.
  void install() const {
    duplicateFile(exampleProgram("KRETOEVAL.EXE"), folder + "\\KRETOEVAL.EXE");
  }

  /// Evaluates the expression in the program, which finds the libraries in the test's folder.
  Host evaluate(const std::string& expression) const {
    return Host(folder + "\\KRETOEVAL.EXE",
                {.arguments = {expression},
                 .environment = {{"PATH", kProgramFolder + ";" + environmentVariable("PATH")}}});
  }

  const std::string small = smallDrive();
  const std::string folder = small + "\\PAKET";
  const std::string settings = handKeptSettings();
};

TEST_F(FullDrive, ASettingThatCannotBeWrittenLeavesTheFileWhole) {
  const std::string file = small + "\\LEDRANOV.INI";
  writeFile(file, settings);
  fill();

  const auto ini = TINIFILE().asObject()->send("New", file).asObject();
  EXPECT_EQ(ini->send("WriteString", "Odeljak18", "novi", "vrednost"), false);
  EXPECT_EQ(ini->send("WriteInteger", "Odeljak2", "broj", 20), false);
  {
    User user([&](Desktop& desktop) {
      const Window box = desktop.waitFor(kUnsavedTitle);
      EXPECT_EQ(box.text(), file);
      box.press(Key::Enter);
    });
    EXPECT_EQ(INI_WRITE("C", "Odeljak1", "ključ", "druga vrednost", file), NIL);
  }
  ini->send("DeleteKey", "Odeljak22", "ključ");
  ini->send("EraseSection", "Odeljak5");

  EXPECT_EQ(readFile(file), settings);
  EXPECT_EQ(INI_READ("C", "Odeljak22", "ključ", file), "vrednost 22");
  EXPECT_THAT(namesIn(small), ElementsAre("LEDRANOV.INI", "PUNO.BIN"));
}

TEST_F(FullDrive, ASettingThatIsWrittenInPlaceLeavesTheFileWhole) {
  const std::string file = small + "\\LEDRANOV.INI";
  // As the library writes it, so that a change makes it longer, by more than its last page holds.
  const std::string stored = "[A]\r\nk=" + std::string(5000, 'x') + "\r\n";
  writeFile(file, stored);
  Host holder("holdsSharingWrites", {.arguments = {file}});
  ASSERT_EQ(holder.readLine(), "held");
  fill();

  const auto ini = TINIFILE().asObject()->send("New", file).asObject();
  EXPECT_EQ(ini->send("WriteString", "A", "novi", std::string(5000, 'y')), false);
  EXPECT_EQ(readFile(file), stored);
  EXPECT_THAT(namesIn(small), ElementsAre("LEDRANOV.INI", "PUNO.BIN"));
}

TEST_F(FullDrive, AFactoryResetThatCannotBeWrittenChangesNothing) {
  install();
  writeFile(folder + "\\LEDRANOV.INI", settings);
  writeFile(folder + "\\LEDRANOV.CFG", "stari|");
  writeFile(folder + "\\DBF\\DRAJV.TVQ", "B\r\n");
  fill();

  Host reset = evaluate("INI_LEDRANOV_KREIRAJ()");
  EXPECT_EQ(reset.wait(), 0) << reset.errors();
  EXPECT_EQ(reset.output(), ".F.\n");

  EXPECT_EQ(readFile(folder + "\\LEDRANOV.INI"), settings);
  EXPECT_EQ(readFile(folder + "\\LEDRANOV.CFG"), "stari|");
  EXPECT_EQ(readFile(folder + "\\DBF\\DRAJV.TVQ"), "B\r\n");
  EXPECT_THAT(namesIn(folder), ElementsAre("DBF", "KRETOEVAL.EXE", "LEDRANOV.CFG", "LEDRANOV.INI"));
}

TEST_F(FullDrive, TheUserIsToldThatAChoiceWasNotSaved) {
  install();
  const std::string stored = settings + "[Ledranov_CFG]\r\nCFG_STAMPAC=WIN\r\n";
  writeFile(folder + "\\LEDRANOV.INI", stored);
  fill();

  User user([](Desktop& desktop) {
    const Window dialog = desktop.waitFor("IZBOR PRINTERA");
    dialog.push("DOS printer paralelni na LPT1 portu");
    const Window notice = desktop.waitFor("Izabrani Printer:");
    notice.press(Key::Enter);
    notice.waitUntilClosed();
    dialog.push(" Potvrdi ");
    const Window box = desktop.waitFor(kUnsavedTitle);
    EXPECT_EQ(box.icon(), BoxIcon::Error);
    box.press(Key::Enter);
  });
  Host choice = evaluate("CFG_PRINTER_CHECKBOX()");
  EXPECT_EQ(choice.wait(), 0) << choice.errors();
  EXPECT_EQ(readFile(folder + "\\LEDRANOV.INI"), stored);
  EXPECT_THAT(namesIn(folder), ElementsAre("KRETOEVAL.EXE", "LEDRANOV.INI"));
}

}  // namespace
}  // namespace kreto::test
