#include "textscreen/text_screen_test.h"

namespace kreto::test {
namespace {

using WorkingBoxes = TextScreenTest;

TEST_F(WorkingBoxes, TheDoneBoxFollowsTheWorkingBoxAndThenTheScreenIsBack) {
  Console::window().type("x");
  C_P();
  screenshot("text_working");
  Console::expect(10, 29, L"── OPERACIJA U TOKU ──");
  Console::expect(12, 32, L"OBRADA PODATAKA");
  Console::expect(14, 29, L"─ Ne diraj tastaturu ─");
  EXPECT_EQ(Console::color(9, 0), 0x4F);
  EXPECT_EQ(Console::color(10, 32), 0x4F);
  EXPECT_EQ(console::screen().color(), "W+/R");
  EXPECT_EQ(nextKey(), Key::None);
  const auto waitTone = listener_.heard();

  const User user([](Desktop&) {
    const Window console = Console::waitFor(14, 32, L"─ Pritisni ◄─┘ ─");
    Console::expect(10, 30, L"─ OPERACIJA GOTOVA ─");
    Console::expect(12, 32, L"    GOTOVO     ");
    EXPECT_EQ(Console::color(15, 79), 0x1F);
    screenshot("text_done");
    console.press(Key::Space);
  });
  C_K();
  expectHostScreen();
  EXPECT_FALSE(memvar::exists("fprozorf") || memvar::exists("fbojaf"));

  const auto messageTone = listener_.heard();
  TON_CEKAJ();
  EXPECT_EQ(listener_.heard(), waitTone);
  TON_PORUKE();
  EXPECT_EQ(listener_.heard(), messageTone);
}

TEST_F(WorkingBoxes, CekajLeavesTheColourAndTheKeysAlone) {
  memvar::setPublic("boja", "moja");
  Console::window().type("xy");
  C_CEKAJ();
  Console::expect(10, 35, L"─ SACEKAJ ─");
  Console::expect(12, 31, L"OPERACIJA U TOKU");
  EXPECT_EQ(console::screen().color(), kHostColor);

  C_K();
  expectHostScreen();
  EXPECT_EQ(nextKey(), Key::None);
  EXPECT_EQ(memvar::get("boja"), Value("moja"));
}

TEST_F(WorkingBoxes, TheDoneBoxAloneLeavesTheScreenAsItWas) {
  const User user([](Desktop&) { Console::waitFor(12, 37, L"Kraj").press(Key::Enter); });
  C_K("Kraj");
  expectHostScreen();
}

TEST_F(WorkingBoxes, TheDocumentBoxChangesItsTextUntilModeOneClosesIt) {
  C_DOK("Račun broj 123456");
  screenshot("text_document");
  C_DOK(NIL, 2);
  Console::expect(12, 22, L".│" + std::wstring(14, ' ') + L"OK" + std::wstring(15, ' ') + L"│.");
  EXPECT_EQ(Console::color(10, 23), 0x4B);

  Console::window().type("ab");
  C_DOK("Kraj", 1);
  expectHostScreen();
  EXPECT_EQ(listener_.heard(), (Listener::Tones{{1000, 1}, {2000, 1}}));
  EXPECT_FALSE(memvar::exists("prozorcdok"));
  EXPECT_EQ(nextKey(), Key::Esc);
  EXPECT_EQ(nextKey(), Key::None);
}

}  // namespace
}  // namespace kreto::test
