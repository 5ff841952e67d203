#include "textscreen/text_screen_test.h"

namespace kreto::test {
namespace {

using InputBoxes = TextScreenTest;

TEST_F(InputBoxes, ZadajAsksForATextAndPutsTheScreenBack) {
  const User user([](Desktop&) {
    const Window console = Console::waitFor(12, 34, L"Tekst");
    console.type("Šid");
    Console::waitFor(12, 31, L".│ Tekst Šid   ◄│.");
    Console::expect(10, 31, L".╒══════════════╕.");
    Console::expect(14, 31, L".╘══════════════╛.");
    EXPECT_EQ(Console::color(12, 46), 0x1F);
    waitUntil([] { return Console::cursor() == Console::Cursor{12, 43, 25}; });
    screenshot("text_input");
    console.press(Key::Enter);
  });
  EXPECT_EQ(ZADAJ(), Value("Šid  "));
  expectHostScreen();
  EXPECT_EQ(Console::cursor().size, 0);
  EXPECT_EQ(dateFormat(), "dd.mm.yyyy");
  EXPECT_EQ(listener_.heard(), (Listener::Tones{{3000, 1}}));
}

TEST_F(InputBoxes, TheFirstLetterOfTheTypeChoosesTheKindOfValue) {
  const std::tuple<const char*, const char*, Value> cases[] = {
      {"N", "1x234567\r", 12345},
      {"N", "-12\r", -12},
      {"N", "12\t\x1B", 0},
      {"DATUM", "15032024\r", Date(2024, 3, 15)},
      {"D", "31022024\r\x1B", Date()},
      {"n", "12\r", "12   "},
  };
  for (const auto& [type, keys, value] : cases) {
    Console::window().type(keys);
    EXPECT_EQ(ZADAJ("Unos", 5, type), value) << keys;
    expectHostScreen();
  }
}

TEST_F(InputBoxes, ZadajoHidesWhatIsTyped) {
  const User user([](Desktop&) {
    const Window console =
        Console::waitFor(11, 15, L"╔═══| Sifra Ovlascenja za rad sa programom |════╗");
    console.type("tajna");
    Console::waitFor(12, 20, L"tajna");
    EXPECT_EQ(Console::color(12, 20), 0x44);
    EXPECT_EQ(Console::cursor().size, 0);
    screenshot("text_code");
    console.press(Key::Enter);
  });
  EXPECT_EQ(ZADAJO(), Value(padRight("tajna", 25)));
  expectHostScreen();
  EXPECT_NE(Console::cursor().size, 0);
}

}  // namespace
}  // namespace kreto::test
