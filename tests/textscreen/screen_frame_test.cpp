#include "support/values.h"
#include "textscreen/text_screen_test.h"

namespace kreto::test {
namespace {

using testing::HasSubstr;

class ScreenFrame : public TextScreenTest {
 protected:
  void SetUp() override {
    TextScreenTest::SetUp();
    setDateFormat("dd.mm.yy");
    memvar::setPublic("P_NAZIV", " Čačanka ");
    memvar::setPublic("Godina_Rada", 999);
    memvar::setPublic("VER", "v2.1");
  }

  const StoppedClock clock_{Date(2024, 3, 15), 8, 0, 0};
};

TEST_F(ScreenFrame, PapirDrawsTitleVersionDateAndFirm) {
  PAPIR("KUPCI");
  screenshot("text_frame");

  Console::expect(
      0, 0, L" v2.1" + std::wstring(32, ' ') + L"KUPCI" + std::wstring(27, ' ') + L"15.03.2024 ");
  Console::expect(1, 0, std::wstring(80, L'─'));
  Console::expect(22, 0, std::wstring(80, ' '));
  Console::expect(23, 0, std::wstring(80, L'─'));
  Console::expect(24, 31, L" Čačanka  ( 999) ");
  EXPECT_EQ(Console::color(0, 1), 0x43);
  EXPECT_EQ(Console::color(0, 69), 0x4F);
  EXPECT_EQ(Console::color(12, 40), 0x70);
  EXPECT_EQ(Console::color(24, 0), 0x4E);
  EXPECT_EQ(console::screen().color(), "W/N");
  EXPECT_FALSE(memvar::exists("PRG_FIRMA"));

  memvar::assign("b_gtrake", "G/G");
  PAPIR(NIL, 0);
  Console::expect(0, 37, L" OK ");
  EXPECT_EQ(Console::color(12, 40), 0x4F);
  for (const Value& other : {Value("0"), Value(false)}) {
    PAPIR(NIL, other);
    EXPECT_EQ(Console::color(12, 40), 0x70) << other;
  }
}

TEST_F(ScreenFrame, ItsPiecesServeOnTheirOwn) {
  CENTAR();
  CENTAR("abcd", 3);
  CENTAR(std::string(90, 'x'), 4);
  VERZIJAA();
  X_VERZIA("F1");
  Console::expect(12, 37, L".OK.");
  Console::expect(3, 36, L".abcd.");
  Console::expect(4, 0, std::wstring(80, 'x'));
  Console::expect(5, 0, L".");
  Console::expect(24, 0, L" F1 .");
  EXPECT_EQ(Console::color(24, 0), 0x4F);
  EXPECT_EQ(console::screen().color(), kHostColor);

  POZADINA();
  Console::expect(24, 37, L" OK ");
  EXPECT_EQ(console::screen().color(), "");
}

TEST_F(ScreenFrame, AMissingHostVariableIsNamed) {
  for (const char* name : {"VER", "Godina_Rada", "P_NAZIV"}) {
    memvar::release(name);
    EXPECT_THAT(errorOf([] { PAPIR(); }), HasSubstr(name));
  }
}

}  // namespace
}  // namespace kreto::test
