#include <gtest/gtest.h>
#include <kreto/console.h>

#include "common/adapter.h"
#include "common/switches.h"
#include "support/console.h"
#include "support/user.h"

namespace kreto::test {
namespace {

using namespace console;

class InputFields : public testing::Test {
 protected:
  void SetUp() override {
    Console::open();
    usePackageDateFormat();
    switches().confirm = true;
    switches().scoreboard = false;
    screen().setColor("W/N,W+/B");
  }
};

TEST_F(InputFields, AreFilledInTurnAndARefusedValueKeepsTheUserInItsField) {
  Value name = "      ";
  Value amount = 0;
  Value paid = false;
  addField({.row = 1, .column = 5, .variable = linkTo(name)});
  addField(
      {.row = 2, .column = 5, .variable = linkTo(amount), .picture = "@E 9,999.99", .isValid = [&] {
         return amount.asNumber() > 0;
       }});
  addField({.row = 3, .column = 5, .variable = linkTo(paid), .picture = "Y"});
  Console::expect(2, 5, L"    0,00");
  EXPECT_EQ(Console::color(2, 5), 0x1F);

  const User user([](Desktop&) {
    const Window console = Console::window();
    console.type("Đorđevići");
    console.press(Key::Backspace, Key::Enter, Key::Enter);
    console.type("1234,5");
    Console::waitFor(2, 5, L"1.234,50");
    Console::expect(1, 5, L"Đorđe  ");
    console.press(Key::Up, Key::Up, Key::End, characterKey('!'), Key::Tab, Key::Down, Key::Down);
    console.press(characterKey('y'), Key::Enter);
  });
  EXPECT_TRUE(readFields());
  EXPECT_EQ(name, Value("Đorđe!"));
  EXPECT_EQ(amount, Value(1234.5));
  EXPECT_EQ(paid, Value(true));
}

TEST_F(InputFields, MoveOnWhenFullWithoutConfirmAndEscDropsOnlyTheCurrentOne) {
  switches().confirm = false;
  Value first = "  ";
  Value second = "staro";
  addField({.row = 1, .column = 0, .variable = linkTo(first)});
  addField({.row = 2, .column = 0, .variable = linkTo(second)});
  Console::window().type("abcd");
  Console::window().press(Key::Esc);

  EXPECT_FALSE(readFields());
  EXPECT_EQ(first, Value("ab"));
  EXPECT_EQ(second, Value("staro"));
  Console::expect(2, 0, L"staro");
}

TEST_F(InputFields, TheScoreboardShowsABadDateAndInsertModeOnlyWhileItIsOn) {
  screen().write(0, 60, "gornji red");
  for (const bool scoreboard : {true, false}) {
    switches().scoreboard = scoreboard;
    screen().clear({5, 0, 5, 79});
    Value date = Date();
    const User user([=](Desktop&) {
      const Window console = Console::waitFor(5, 0, L"  .  .");
      console.type("31022024\r");
      if (scoreboard) Console::waitFor(0, 60, L"Invalid date");
      console.press(Key::Insert);
      console.type("29");
      Console::waitFor(5, 0, L"29.02.2024");
      Console::waitFor(0, 60, scoreboard ? L"Insnji red  " : L"gornji red  ");
      console.press(Key::Insert, Key::Enter);
    });
    EXPECT_TRUE(readField({.row = 5, .column = 0, .variable = linkTo(date)}));
    EXPECT_EQ(date, Value(Date(2024, 2, 29)));
    Console::expect(0, 60, L"gornji red  ");
  }
}

TEST_F(InputFields, ANarrowFieldScrollsWithTheCursor) {
  Value text = "0123456789";
  const User user([](Desktop&) {
    const Window console = Console::waitFor(1, 0, L"0123 ");
    console.press(Key::End);
    Console::waitFor(1, 0, L"6789 ");
    console.press(Key::Home, kRightArrowCode, characterKey('x'));
    Console::waitFor(1, 0, L"0x23 ");
    console.press(Key::PageDown);
  });
  EXPECT_TRUE(readField({.row = 1, .column = 0, .variable = linkTo(text), .picture = "@S4"}));
  EXPECT_EQ(text, Value("0x23456789"));
}

}  // namespace
}  // namespace kreto::test
