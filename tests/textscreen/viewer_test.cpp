#include "support/files.h"
#include "support/host.h"
#include "textscreen/text_screen_test.h"

namespace kreto::test {
namespace {

using Viewer = TextScreenTest;

void closeStopBox(Desktop& desktop, const std::string& text) {
  const Window box = desktop.waitFor("STOP");
  EXPECT_EQ(box.text(), text);
  box.push(BoxButton::Ok);
}

TEST_F(Viewer, ShowsAFileUpToTheLimitAndScrollsBothWays) {
  std::string text = "Žiro račun\t1\r\n" + std::string(131, '-') + "ab\n";
  while (text.size() < 44'000) text += "red\r\n";
  writeFile("FajlZaPregled", padRight(text, 44'989) + "\r\nposlednji");

  const User user([](Desktop&) {
    const Window console = Console::waitFor(1, 0, L"║Žiro račun      1");
    Console::expect(0, 14, L"══ PREGLED ══");
    Console::expect(0, 41, L"═╗.");
    Console::expect(23, 14, L"══ (Esc) ══");
    Console::expect(3, 0, L"║b ");
    EXPECT_EQ(Console::color(5, 20), 0x70);
    EXPECT_EQ(Console::cursor().size, 100);
    screenshot("text_viewer");

    console.press(Key::Up, Key::Left, characterKey('x'), Key::Right);
    Console::waitFor(1, 0, L"║iro");
    console.press(Key::End, Key::Down);
    Console::waitFor(1, 39, L"--a║");
    console.press(Key::Home, Key::Ctrl | Key::End, Key::PageDown);
    Console::waitFor(22, 0, L"║poslednji");
    console.press(Key::Esc);
  });
  VIDI();
  expectHostScreen();
  EXPECT_EQ(Console::cursor().size, 0);
  EXPECT_EQ(nextKey(), Key{4});
}

TEST_F(Viewer, VidiMemoGivesItsTextBackWhereverItsWindowIs) {
  memvar::setPublic("y", NIL);
  memvar::setPublic("fu", NIL);
  const console::Region windows[] = {{-5, -5, 99, 200}, {9, 9, 2, 2}, {3, 3, 3, 3}, {5, 10, 9, 40}};
  for (const auto& [top, left, bottom, right] : windows) {
    clearTypeAhead();
    Console::window().press(Key::PageDown, Key::End, Key::Esc, Key::Enter);
    EXPECT_EQ(VIDI_MEMO("a\r\nb", top, left, bottom, right), Value("a\r\nb"));
    expectHostScreen();
    EXPECT_EQ(nextKey(), Key{4});
    EXPECT_EQ(nextKey(), Key::None);
  }
  EXPECT_EQ(memvar::get("y"), Value(20));
  EXPECT_EQ(memvar::get("fu"), Value("a\r\nb"));
}

HOST_PROGRAM(notepad) { writeFile("OTVORENO.TXT", join(hostArguments(), "|")); }

TEST_F(Viewer, ALargerFileGoesToNotepadAsOneArgument) {
  installHost("notepad", kProgramFolder + "\\NOTEPAD.EXE");
  writeFile("veliki & dug.txt", std::string(45'001, 'x'));
  const User user([](Desktop& desktop) {
    closeStopBox(desktop, "Fajl je veci od 45000 bajtova, koristi se externi viewer");
  });
  VIDI("veliki & dug.txt");
  EXPECT_EQ(readFile("OTVORENO.TXT"), "veliki & dug.txt");
  EXPECT_EQ(nextKey(), Key{4});
}

TEST_F(Viewer, AMissingOrUnreadableFileIsReported) {
  writeFile("ZAUZET.TXT", "tekst");
  const HeldFile held("ZAUZET.TXT");
  for (const char* name : {"NEMA.TXT", "ZAUZET.TXT"}) {
    const User user([](Desktop& desktop) { closeStopBox(desktop, "NEMA FAJLA ZA PREGLED"); });
    VIDI(name);
    EXPECT_EQ(nextKey(), Key::None);
  }
}

TEST(FileSize, IsThatOfTheLastMatchOrZero) {
  writeFile("A.TXT", "12345");
  writeFile("B.TXT", "12");
  EXPECT_EQ(KBFAJLA("A.TXT"), Value(5));
  EXPECT_EQ(KBFAJLA("*.TXT"), Value(2));
  EXPECT_EQ(KBFAJLA("C.TXT"), Value(0));
}

}  // namespace
}  // namespace kreto::test
