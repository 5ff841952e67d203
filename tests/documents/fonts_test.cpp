#include <gmock/gmock.h>
#include <kreto/gui.h>
#include <kreto/kreto.h>

#include "tests/documents/documents.h"

namespace kreto::test {
namespace {

using namespace gui;

TEST(FontNames, ConfigureAFont) {
  const struct {
    const char* name;
    const char* family;
    const char* fullName;
  } cases[] = {
      {"10.Arial Bold italic", "Arial", "10.Arial Bold Italic"},
      {"8.MS Sans Serif UnderScore", "Arial", "8.Arial Underscore"},
      {"8.Arial.Bold", "Arial", "8.Arial Bold"},
      {"9. Arial  Narrow boLd", "Arial Narrow boLd", "9.Arial Narrow boLd Bold"},
      {"Arial", "", "0."},
      {"12.Terminal", "Terminal", "12.Terminal"},
  };
  for (const auto& each : cases) {
    const auto font = std::make_shared<XbpFont>();
    EXPECT_EQ(C_FONTCONFIGURE(font, each.name), Value(font));
    EXPECT_EQ(font->familyName, each.family);
    EXPECT_EQ(font->fullName(), each.fullName);
  }
}

TEST(FontNames, TerminalOnAPresentationSpaceIsANewFixedFont) {
  const auto given = std::make_shared<XbpFont>();
  const auto made =
      C_FONTCONFIGURE(given, "9.TERMINAL Bold", 1250, appDesktop()->lockPS()).objectOf<XbpFont>();
  ASSERT_NE(made, given);
  EXPECT_EQ(made->fullName(), "9.TERMINAL Bold");
  EXPECT_TRUE(made->fixed);
  EXPECT_EQ(made->codePage, 1250);
}

TEST(FontChoice, GivesTheNameAndTheFontOrNothing) {
  User user([](Desktop& desktop) {
    desktop.waitFor("Choose a Font").push(BoxButton::Ok);
    desktop.waitFor("Slova").push(BoxButton::Cancel);
  });

  Value font;
  EXPECT_EQ(C_POPFONT("10.Liberation Serif Bold", byRef(font)), "10.Liberation Serif");
  EXPECT_EQ(font.asObject()->getMember("familyName"), "Liberation Serif");

  writeFile(kFontFile, "   ");
  FONT_DIALOG(NIL, NIL, "Slova");
  EXPECT_EQ(FONT_ZA_UPOTREBU(), "8.Arial");
}

TEST(FontChoice, ThatCannotBeSavedIsReported) {
  writeFile(kFontFile, "9.Tahoma");
  setReadOnly(kFontFile);
  User user([](Desktop& desktop) {
    desktop.waitFor("Izaberi font::").push(BoxButton::Ok);
    dismiss(desktop, "GREŠKA");
  });

  FONT_DIALOG("10.Liberation Serif");
  EXPECT_EQ(FONT_ZA_UPOTREBU(), "9.Tahoma");
}

TEST(EventFilter, DropsWhatMatchesAndKeepsTheOrderOfTheRest) {
  const Part a = std::make_shared<XbpDialog>();
  const Part b = std::make_shared<XbpDialog>();
  const struct {
    Value code, part, keptCodes;
    Value left;
  } cases[] = {
      {NIL, NIL, NIL, Array()},
      {Event::Keyboard, NIL, NIL, Array{2, 4}},
      {NIL, a, NIL, Array{3, 4}},
      {Event::Keyboard, b, NIL, Array{1, 2, 4}},
      {NIL, a, Array{Event::Close}, Array{2, 3, 4}},
  };
  for (const auto& each : cases) {
    a->post(Event::Keyboard, 1);
    a->post(Event::Close, 2);
    b->post(Event::Keyboard, 3);
    b->post(Event::Close, 4);
    Array keys, left;
    C_CLEAREVENTS(each.code, each.part, keys, each.keptCodes);

    while (nextAppEvent().code != Event::None) left.add(appEvent().first);
    EXPECT_EQ(left, each.left);
    EXPECT_EQ(keys, Value(Array{1, 3}));
  }
}

}  // namespace
}  // namespace kreto::test
