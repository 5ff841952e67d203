/*
 * Checks the one-line notices and questions, and the signal tones. Most calls are evaluated from
 * source text, because that allows arguments to be left out in the middle. A User answers each box
 * while the call blocks, and the answer comes back as a logical value for questions and NIL for
 * notices.
 */
#include <gmock/gmock.h>
#include <kreto/kreto.h>

#include "support/boxes.h"
#include "support/signals.h"
#include "support/user.h"
#include "support/values.h"

namespace kreto::test {
namespace {

using testing::ElementsAre;

TEST(ShortBoxes, NoticesTakeADefaultOnlyForWhatIsOmitted) {
  // An omitted argument takes the default line of its own place, while an empty text stays empty.
  // C_NATPIS('Đak', , '') therefore shows "drugi red" second and a blank line third. Its sixth
  // argument is the title.
  const std::pair<const char*, ExpectedBox> cases[] = {
      {"C_NATPIS('Đak', , '')", {"PROČITAJ:", "Đak\r\ndrugi red\r\n\r\ncetvrti red\r\npeti red"}},
      {"C_NATPIS(, '2', , '4', '5', 'Šest')", {"Šest", "prvi red\r\n2\r\ntreci red\r\n4\r\n5"}},
      {"C_PORUKA()", {"PORUKA", "Operacija uspešno završena", BoxIcon::Information}},
      {"C_PORUKA('', 'Prazno')", {"Prazno", "", BoxIcon::Information}},
      {"C_GRESKA()", {"GREŠKA", "Operacija nije uspela", BoxIcon::Error}},
      {"C_UPOZORENJE()", {"UPOZORENJE", "Operacija se nastavlja", BoxIcon::Warning}},
      {"C_PROCITAJ()",
       {"PROČITAJ", "Pre starta operacije obavezno pročitaj\r\n" + std::string(38, '_')}},
  };
  for (const auto& [call, box] : cases) {
    User user([&box](Desktop& desktop) { answerBox(desktop, box); });
    EXPECT_EQ(Expression(call).evaluate(), NIL);
  }
}

TEST(ShortBoxes, QuestionsGiveTheAnswer) {
  const std::string start = "START OPERACIJE";
  const std::pair<const char*, ExpectedBox> cases[] = {
      {"C_IZBOR()",
       {"IZBOR", "Zelite li da izvrsite\r\novu operaciju programa", BoxIcon::Question,
        BoxButton::Yes}},
      {"C_IZBOR('a', 'b')", {"b", "a", BoxIcon::Question, BoxButton::No}},
      {"F_ND()",
       {start, "Aktiviranje i izvrsenje operacije\r\n", BoxIcon::Question, BoxButton::Yes}},
      {"F_ND(' ', '', ' ')",
       {start, "IZVRŠAVANJE OPERACIJE PROGRAMA", BoxIcon::Question, BoxButton::No}},
      {"F_ND('a', 'b', 'Upozorenje', 'c')", {"c", "a\r\nb", BoxIcon::Warning, BoxButton::Yes}},
      {"F_ND('a', 'b', 'I')", {start, "a\r\nb", BoxIcon::Information, BoxButton::No}},
      {"F_ND('a', 'b', 'X')", {start, "a\r\nb", BoxIcon::Error, BoxButton::Yes}},
      {"F_ND('a', 'b', 'u')", {start, "a\r\nb", BoxIcon::None, BoxButton::No}},
  };
  for (const auto& [call, box] : cases) {
    User user([&box](Desktop& desktop) { answerBox(desktop, box); });
    EXPECT_EQ(Expression(call).evaluate(), box.answer == BoxButton::Yes) << call;
  }
  EXPECT_FALSE(memvar::exists("nOdgovor"));
}

TEST(ShortBoxes, EnterMeansNoUnlessYesIsAskedFor) {
  // With the public variable in place the answer is left in it as the Windows code, 6 for yes and
  // 7 for no. The test before this one shows that it is not created otherwise.
  memvar::setPublic("nOdgovor", 0);
  for (const Value& defaultButton : {NIL, Value(3), Value(1)}) {
    // One script answers both boxes in turn, so C_IZBOR has to be called before F_ND.
    User user([](Desktop& desktop) {
      desktop.waitFor("IZBOR").press(Key::Enter);
      desktop.waitFor("START OPERACIJE").press(Key::Enter);
    });
    const bool yes = defaultButton == 1;
    EXPECT_EQ(C_IZBOR(NIL, NIL, defaultButton), yes);
    EXPECT_EQ(memvar::get("nOdgovor"), yes ? 6 : 7);
    EXPECT_EQ(F_ND(NIL, NIL, NIL, NIL, defaultButton), yes);
  }
}

TEST(ShortBoxes, ATextOfAnotherTypeIsAnError) {
  EXPECT_THAT(errorOf([] { C_GRESKA("a", 5); }), testing::HasSubstr("C_GRESKA: argument 2"));
}

TEST(Tones, EachSignalHasItsTune) {
  using Note = std::pair<int, int>;
  Listener listener;
  TON_PORUKE("ignored");
  // The later checks list just the new notes, so heard() starts afresh after each reading.
  EXPECT_THAT(listener.heard(), ElementsAre(Note(1000, 1), Note(1250, 1), Note(1500, 1)));
  TON_GRESKE();
  EXPECT_THAT(listener.heard(), ElementsAre(Note(3000, 3), Note(2000, 1)));
  TON_CEKAJ();
  EXPECT_THAT(listener.heard(), ElementsAre(Note(1000, 1), Note(1000, 1), Note(1000, 3)));
}

TEST(Tones, AreHarmlessWithoutALoudspeaker) { EXPECT_EQ(TON_GRESKE(), NIL); }

}  // namespace
}  // namespace kreto::test
