/*
 * Checks the font makers by the names of the fonts they give, then by measured text and by the
 * font of a real edit. A name consists of the point size, the family and the styles.
 */
#include "tests/messages/boxes.h"

namespace kreto::test {
namespace {

TEST(Fonts, EachMakerHasItsDefaults) {
  const std::pair<Value, const char*> cases[] = {
      {FONT_CODEPAGE(), "8.Tahoma"},
      {FONT_CODEPAGE(11, "Consolas", 238, true, NIL, true), "11.Consolas Bold Underscore"},
      {SRFONT(), "14.Verdana Bold"},
      {SRFONTOPS(NIL, 9.5, "Arial", false, true), "9.5.Arial Italic"},
      {SRLFONT(), "0.Verdana Bold"},
  };
  for (const auto& [font, name] : cases) {
    EXPECT_EQ(FONT_NAME(font), name);
    // The code page is 238 whether it is passed, as in the second case, or left out.
    EXPECT_EQ(font.asObject()->getMember("codePage"), 238);
  }
  EXPECT_EQ(FONT_CODEPAGE(NIL, NIL, 204).asObject()->getMember("codePage"), 204);
  EXPECT_THAT(errorOf([] { FONT_NAME(); }), testing::HasSubstr("FONT_NAME: argument 1"));
}

TEST(Fonts, ACellFontHasTheHeightOfItsCell) {
  const auto space = gui::appDesktop()->lockPS();
  space->setFont(*SRLFONT(30).objectOf<gui::XbpFont>());
  // Rounding to whole pixels may move the height, so a difference of one is accepted.
  EXPECT_NEAR(space->textBox("Đ").size().height, 30, 1);
}

TEST(Fonts, AChangeReachesTheApplicationWindowsControls) {
  const Routine routine;
  memvar::declarePrivate("ofo");
  const HostWindow host;
  // Without arguments it still reaches the edit, through the application window that HostWindow
  // has set. The second call returns the font it replaced and leaves it in ofo as well.
  FONT_CHANGE();
  EXPECT_EQ(host.edit->font().fullName(), "8.Tahoma");
  const Value replaced = FONT_CHANGE(host.edit, 12, "Arial");
  EXPECT_EQ(FONT_NAME(replaced), "8.Tahoma");
  EXPECT_EQ(memvar::get("ofo"), replaced);
  EXPECT_EQ(host.edit->font().fullName(), "12.Arial");
}

}  // namespace
}  // namespace kreto::test
