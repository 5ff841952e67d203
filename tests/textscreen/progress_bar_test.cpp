#include "textscreen/text_screen_test.h"

namespace kreto::test {
namespace {

using ProgressBar = TextScreenTest;

std::wstring bar(size_t cells) {
  return L"│" + std::wstring(cells, L'█') + std::wstring(50 - cells, ' ') + L"│";
}

TEST_F(ProgressBar, GrowsByFullTwoPercentAndWaitsAtTheEnd) {
  EXPECT_EQ(GLISTA(0, 3, "  "), Value(0));
  Console::expect(10, 15, L"0%" + std::wstring(22, ' ') + L"50%" + std::wstring(21, ' ') + L"100%");
  Console::expect(12, 15, bar(0));
  Console::expect(14, 31, L"Operacija u toku");
  EXPECT_EQ(Console::color(9, 11), 0xCB);

  GLISTA(1, 3);
  Console::expect(12, 15, bar(16));
  GLISTA(2, 3);
  screenshot("text_progress");
  Console::expect(12, 15, bar(33));
  Console::expect(11, 32, L"─     2-3     ─");

  const User user([](Desktop&) {
    const Window console = Console::waitFor(14, 31, L" pritisni Enter ");
    Console::expect(12, 15, bar(50));
    console.press(Key::Enter);
  });
  GLISTA(3, 3);
  EXPECT_EQ(nextKey(), Key::None);
  EXPECT_EQ(console::screen().color(), kHostColor);
}

TEST_F(ProgressBar, DrawsNothingWithoutATotalOrOutsideIt) {
  {
    const User user([](Desktop& desktop) {
      const Window box = desktop.waitFor("PORUKA");
      EXPECT_EQ(box.text(), "NEMA PODATAKA");
      box.push(BoxButton::Ok);
    });
    EXPECT_EQ(GLISTA(0, 0), Value(0));
  }
  EXPECT_NE(Console::cursor().size, 0);

  GLISTA(-1, 3);
  GLISTA(4, 3);
  expectHostScreen();
  EXPECT_EQ(Console::cursor().size, 0);
}

}  // namespace
}  // namespace kreto::test
