#include "textscreen/text_screen_test.h"

namespace kreto::test {
namespace {

using DocumentDate = TextScreenTest;

TEST_F(DocumentDate, CannotBeLeftEmpty) {
  Console::window().type("\r15.03.2024\r");
  EXPECT_EQ(DAT_DOK(5, 10), Value(Date(2024, 3, 15)));
  Console::expect(5, 9, L".15.03.2024.");
  EXPECT_EQ(listener_.heard(), (Listener::Tones{{500, 1}}));
  EXPECT_FALSE(memvar::exists("D1"));
}

TEST_F(DocumentDate, EscGivesTheOldDateBackEvenAfterARefusal) {
  const Date old(2023, 12, 31);
  Console::window().press(controlKey('Y'), Key::Enter, Key::Esc);
  EXPECT_EQ(DAT_DOK(5, 10, old), Value(old));
  Console::expect(5, 10, L"31.12.2023");
}

TEST_F(DocumentDate, IsReadWithTheFieldsThatWaitAndLeavesNone) {
  Value number = 0;
  console::addField({.row = 4, .column = 10, .variable = linkTo(number), .picture = "999"});
  Console::window().type("7\r1.2.24\r");
  EXPECT_EQ(DAT_DOK(5, 10), Value(Date(2024, 2, 1)));
  EXPECT_EQ(number, Value(7));
  EXPECT_TRUE(console::readFields());
}

TEST_F(DocumentDate, EscGivesTheDateThatWasStoredOnTheWayToAnotherField) {
  Value number = 0;
  console::addField({.row = 4, .column = 10, .variable = linkTo(number), .picture = "999"});
  Console::window().type("7\r01.02.2024");
  Console::window().press(Key::Up, Key::Esc);
  EXPECT_EQ(DAT_DOK(5, 10, Date(2023, 12, 31)), Value(Date(2024, 2, 1)));
  EXPECT_EQ(number, Value(7));
}

TEST(PostingYear, OnlyDatesOfTheWorkingYearPass) {
  const StoppedClock clock(Date(2024, 6, 1), 8, 0, 0);
  memvar::setPublic("Godina_Rada", 2024);
  EXPECT_EQ(DAT_STOP(), Value(true));
  EXPECT_EQ(dateFormat(), "dd.mm.yyyy");

  for (const Value& date : {Value(Date(2023, 12, 31)), Value("15.03.2024")}) {
    const User user([](Desktop& desktop) {
      const Window box = desktop.waitFor("Nedozvoljen Datum knjiženja");
      EXPECT_EQ(box.text(),
                "GODINA RADA je postavljena na godinu 2024\r"
                "Dozvoljeni su datumi samo iz te GODINE RADA.");
      EXPECT_EQ(box.icon(), BoxIcon::Error);
      box.push(BoxButton::Ok);
    });
    EXPECT_EQ(DAT_STOP(date), Value(false));
  }
}

TEST(PostingYear, AWorkingYearThatIsNoNumberIs2000) {
  EXPECT_EQ(DAT_STOP(Date(2000, 1, 1)), Value(true));
  EXPECT_FALSE(memvar::exists("Godina_Rada"));

  memvar::setPublic("Godina_Rada", "2024");
  EXPECT_EQ(DAT_STOP(Date(2000, 1, 1)), Value(true));
  EXPECT_EQ(memvar::get("Godina_Rada"), Value(2000));
}

}  // namespace
}  // namespace kreto::test
