/*
 * Opens the about boxes and compares their texts, pictures and errors with what is expected. The
 * calls return only after their box is closed, so a User is set up before each of them to wait for
 * the boxes by title, look and answer. The boxes must be opened in the order in which that user
 * waits for them.
 */
#include <gmock/gmock.h>
#include <kreto/kreto.h>

#include "support/files.h"
#include "support/user.h"
#include "support/values.h"

namespace kreto::test {
namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;

// A sample of what the logo button shows.
std::vector<std::uint32_t> logoOf(const Window& box) {
  // The logo is the first button of the box; the last one closes it.
  const Window logo = box.children("Button").front();
  std::vector<std::uint32_t> colors;
  // Samples eight points in one row, at x = 20, 50 and so on up to 230, enough to tell one picture
  // from another.
  for (int x = 20; x < 250; x += 30) colors.push_back(logo.pixel(x, 20));
  return colors;
}

TEST(AboutBox, ShowsItsDefaultsAndSwitchesTheLogo) {
  const std::string date = GDE_VER().asText();
  User user([&](Desktop& desktop) {
    const Window box = desktop.waitFor("TITLE");
    EXPECT_THAT(box.texts(),
                IsSupersetOf<std::string>({"TAVO", date, "www.example.com", "Ostali podaci..."}));
    const auto first = logoOf(box);
    box.children("Button").front().click();
    // The variable can change before the new picture is painted, so both are awaited.
    waitUntil([&] { return memvar::get("promeni_sliku") == 2 && logoOf(box) != first; });
    box.children("Button").back().click();
  });
  ZV_ABOUTBOX();
  EXPECT_EQ(memvar::get("promeni_sliku"), 2);
}

TEST(AboutBox, JoinsFourteenValuesInTwoLayouts) {
  User user([](Desktop& desktop) {
    // Here | stands for a line break and "1" is the title. The fourth value appears in the first
    // layout and not in the second; the second, third and fourteenth are in neither.
    for (const char* text : {" |5|6|7| |8|9| |10|11| |4|12| |13| ", " |5|6|7|8|9|10|11|12|13| "}) {
      const Window box = desktop.waitFor("1");
      EXPECT_EQ(box.child("Edit").text(), replaceAll(text, "|", kCrLf));
      box.press(Key::Esc);
    }
  });
  for (const Export& show : {ZV_ABOUTBOX_PROGRAM, ZV_ABOUTBOX_AUTOR}) {
    show("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "PILO");
  }
  // Arguments 2 to 4 are missing as well, but the error names the fifth, and no user is needed
  // because no box opens.
  EXPECT_EQ(errorOf([] { ZV_ABOUTBOX_AUTOR("1"); }),
            "ZV_ABOUTBOX_AUTOR: argument 5 must be a text, not NIL");
}

TEST(AboutBox, TellsOfTheProgramTheMakerAndTheTerms) {
  User user([](Desktop& desktop) {
    const Window program = desktop.waitFor("PROGRAM");
    EXPECT_THAT(program.child("Edit").text(), HasSubstr("EXE = " + testProgramPath()));
    screenshot("about_program");
    program.press(Key::Enter);

    const Window maker = desktop.waitFor("TAVO Systems");
    EXPECT_THAT(maker.child("Edit").text(), testing::EndsWith("\r\n \r\nPLATE\r\n "));
    screenshot("about_maker");
    maker.close();

    const Window terms = desktop.waitFor("SOFTWARE LICENSE AGREEMENT");
    EXPECT_EQ(terms.icon(), BoxIcon::None);
    screenshot("about_terms");
    terms.push(BoxButton::Ok);
  });
  ZV_PROGRAM1();
  ZV_AUTOR1("PLATE", "PLOM");
  ZV_LICENCA1();
}

}  // namespace
}  // namespace kreto::test
