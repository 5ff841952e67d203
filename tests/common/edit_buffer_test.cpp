/*
 * Drives an EditBuffer with strings of keys and compares the text shown with the value stored.
 * Most tests go through `check`, which starts a buffer on the fixture's variable, presses the
 * keys, assigns and then compares. The others look at the buffer directly, for bad dates, the end
 * of the field, pasted amounts and a round trip through transform. The last test presses random
 * keys and checks rules that must hold after every step.
 */
#include "common/edit_buffer.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "common/adapter.h"
#include "common/text.h"

namespace kreto {
namespace {

// In the keys of a case, these characters stand for moves and deletions.
const std::map<char, void (*)(EditBuffer&)> kCommands = {
    {'<', [](EditBuffer& buffer) { buffer.left(); }},
    {'>', [](EditBuffer& buffer) { buffer.right(); }},
    {'^', [](EditBuffer& buffer) { buffer.home(); }},
    {'$', [](EditBuffer& buffer) { buffer.end(); }},
    {'{', [](EditBuffer& buffer) { buffer.wordLeft(); }},
    {'}', [](EditBuffer& buffer) { buffer.wordRight(); }},
    {'\b', [](EditBuffer& buffer) { buffer.backspace(); }},
    {'~', [](EditBuffer& buffer) { buffer.deleteCharacter(); }},
    {'[', [](EditBuffer& buffer) { buffer.deleteWordLeft(); }},
    {']', [](EditBuffer& buffer) { buffer.deleteWordRight(); }},
    {'|', [](EditBuffer& buffer) { buffer.deleteToEnd(); }},
};

// A character found in kCommands runs its command, even while inserting, so a case cannot type one
// of these literally. All others are inserted or overstruck one at a time.
void press(EditBuffer& buffer, std::string_view keys, bool inserting = false) {
  for (const char key : keys) {
    if (kCommands.contains(key)) {
      kCommands.at(key)(buffer);
    } else if (inserting) {
      buffer.insert(key);
    } else {
      buffer.overstrike(key);
    }
  }
}

// One run of keys with what it must leave behind. `text` is what the field shows and `value` what
// the variable receives; they may differ, as with "(11 ) 22" and "11 22" under an @R picture.
struct Case {
  Value start;
  std::string picture;
  std::string keys;
  std::string text;
  Value value;
  bool inserting = false;
};

// Sets the package date format for each test and puts the earlier one back afterwards, so that the
// shared setting does not leak into other tests.
class EditBufferTest : public testing::Test {
 protected:
  void SetUp() override { usePackageDateFormat(); }
  void TearDown() override { setDateFormat(formatBefore_); }

  // The buffer is linked to `variable_`, so the start value must be stored first. A second call
  // reuses the same variable, and a buffer from an earlier call then no longer has it to itself.
  EditBuffer edit(Value start, std::string picture) {
    variable_ = std::move(start);
    EditBuffer buffer(linkTo(variable_), std::move(picture));
    buffer.setFocus();
    return buffer;
  }

  void check(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE("picture \"" + c.picture + "\", keys \"" + c.keys + "\"");
      EditBuffer buffer = edit(c.start, c.picture);
      press(buffer, c.keys, c.inserting);
      // The comparison below reads the variable and not the buffer, so the edit has to be written
      // back first.
      buffer.assign();
      EXPECT_EQ(buffer.text(), c.text);
      EXPECT_EQ(variable_, c.value);
    }
  }

  Value variable_;

 private:
  // Filled when the fixture is constructed, which comes before SetUp changes the format.
  const std::string formatBefore_ = dateFormat();
};

TEST_F(EditBufferTest, EditsTextsUnderTheirTemplate) {
  // Characters that do not fit their place are skipped. Under AN9#Y the keys 1ž-2a3b-xy lose the
  // 1, the first dash, a, b and x, which leaves ž23-Y. Inserting moves text only up to the next
  // fixed character: 9 before 123-456 pushes out the 3 and gives 912-456. With @K the first typed
  // key clears the field unless the cursor was moved before. Text beyond a short picture is kept,
  // as in "prgačak tekst".
  check({
      {"     ", "@X", "Čačak", "Čačak", "Čačak"},
      {"     ", "@!", "đžš1", "ĐŽŠ1 ", "ĐŽŠ1 "},
      {"    ", "!XXX", "ivan", "Ivan", "Ivan"},
      {"     ", "AN9#Y", "1ž-2a3b-xy", "ž23-Y", "ž23-Y"},
      {"       ", "999-999", "12a3456", "123-456", "123-456"},
      {"       ", "XXX-XXX", "abc-def", "abc-def", "abc-def"},
      {"", "@R (999) 99", "11)22", "(11 ) 22", "11 22"},
      {"staro", "@K", "no", "no   ", "no   "},
      {"staro", "@K", ">p", "sparo", "sparo"},
      {"        ", "@D", "15032024", "15.03.2024", "15.03.2024"},
      {"abcde", "", ">X", "aXbcd", "aXbcd", true},
      {"123-456", "999-999", "9", "912-456", "912-456", true},
      {"123-456", "999-999", ">>>\b~", "12 -456", "12 -456"},
      {"jedan dva tri", "", "}]", "jedan tri    ", "jedan tri    "},
      {"jedan dva tri", "", "${[", "jedan tri    ", "jedan tri    "},
      {"jedan dva tri", "", "}|", "jedan        ", "jedan        "},
      {"dugačak tekst", "XXX", "pr", "prg", "prgačak tekst"},
  });
}

TEST_F(EditBufferTest, KeepsNumbersAlignedAtTheDecimalPoint) {
  // Typing at once replaces the old number, while moving first edits it: >9 turns 123.45 into
  // 193.45. Digits beyond the whole places do not spill into the decimals, so 1234 under 99.99
  // stays 12.00. After 1.25 a backspace removes the 2 and the 5 moves up, giving 1.50. Deleting
  // the 1 of 1005 keeps the zeros as places, so a 2 inserted there gives 2005 and not 25.
  check({
      {77.7, "9,999.99", "1", "    1.00", 1},
      {0, "9,999.99", "1234.5", "1,234.50", 1234.5},
      {0, "@E 9,999.99", "1234,56", "1.234,56", 1234.56},
      {0, "9,999.99", "-123", " -123.00", -123},
      {0, "999.99", "-.5", " -0.50", -0.5},
      {0, "999.99", "12-+", " 12.00", 12},
      {0, "99.99", "1234", "12.00", 12},
      {0, "999", "123-", "123", 123},
      {0, "99999", "12.50", "   12", 12},
      {0, "999", "0x07", "  7", 7},
      {5, "999", "x", "  5", 5},
      {0, "9,999.99", "1234\b\b", "   12.00", 12},
      {0, "999.99", "-5\b\b", "  0.00", 0},
      {0, "999.99", "1.25\b", "  1.50", 1.5},
      {1005, "9999", "~2", "2005", 2005, true},
      {123.45, "999.99", ">9", "193.45", 193.45},
      {0, "@Z 999.99", "", "      ", 0},
      {0, "@Z 999.99", "7", "  7.00", 7},
      {0, "@B 9,999.99", "12.5", "12.50   ", 12.5},
      {0, "999.99 din.", "12,5", " 12.50 din.", 12.5},
  });
}

TEST_F(EditBufferTest, EditsDatesAndLogicals) {
  const Date day(2024, 3, 5);
  // A point ends the day or month early and fills in its leading zero. Parts that are not typed
  // keep their old digits: 5.3. over 25.12.2024 leaves the year 2024.
  check({
      {Date(), "", "05032024", "05.03.2024", day},
      {Date(), "", "05.03.2024", "05.03.2024", day},
      {Date(), "@Z", "5.3.24", "05.03.24  ", day},
      {Date(2024, 12, 25), "", "5.3.", "05.03.2024", day},
      {day, "", "|", "  .  .    ", Date()},
      {false, "", "xt", "T", true},
      {false, "Y", "t", "Y", true},
      {true, "Y", "~", "N", false},
  });
}

TEST_F(EditBufferTest, RefusesDaysThatTheCalendarLacks) {
  // Three of these are complete but name no day of the calendar, and the others stop before the
  // year is finished.
  for (const char* keys : {"31022024", "29022023", "1503", "1503202", "15032", "15132024"}) {
    EditBuffer buffer = edit(Date(), "");
    EXPECT_FALSE(buffer.isBadDate());
    press(buffer, keys);
    EXPECT_TRUE(buffer.isBadDate()) << keys;
    // The value is an empty date, just as for an untouched field, so only isBadDate tells the two
    // apart.
    EXPECT_EQ(buffer.value(), Value(Date())) << keys;
  }
}

TEST_F(EditBufferTest, KeepsWhatThePictureCannotShowUntilItIsEdited) {
  // Moving the cursor is no edit: 123456 shows as stars and 1.005 as 1.01, yet both come back
  // whole. Once 1.01 is typed, the value really becomes 1.01. A field that holds NIL ignores the
  // keys.
  check({
      {123456, "999.99", ">>.$", "***.**", 123456},
      {123456, "999.99", "7", "  7.00", 7},
      {1.005, "9.99", "$^", "1.01", 1.005},
      {1.005, "9.99", "1.01", "1.01", 1.01},
      {"malo", "@!", ">", "MALO", "malo"},
      {NIL, "999", "1~", "", NIL},
  });
}

TEST_F(EditBufferTest, ReportsTheEndOfTheField) {
  EditBuffer buffer = edit("  ", "");
  press(buffer, "a");
  EXPECT_FALSE(buffer.typedOut());
  press(buffer, "b");
  EXPECT_TRUE(buffer.typedOut());
  EXPECT_EQ(buffer.position(), 2);

  // The position is held at 3, one past the two characters. The c typed there is lost, so the
  // backspace removes the b.
  buffer.setPosition(99);
  press(buffer, "c");
  EXPECT_EQ(buffer.position(), 3);
  press(buffer, "\b");
  EXPECT_EQ(buffer.text(), "a ");

  buffer = edit(0, "99");
  press(buffer, "1");
  EXPECT_FALSE(buffer.typedOut());
  press(buffer, "2");
  EXPECT_TRUE(buffer.typedOut());
}

TEST_F(EditBufferTest, TakesPastedAmountsInEitherNotation) {
  // When both marks occur, the last one is the decimal mark. A lone mark before three digits is
  // the hard case: -1,234 is read as thousands, but 1,250 under 9999.999 gives 1.25. 0.125 and
  // 1234.567 stay decimals even under @E, as neither 0 nor 1234 can open a grouped number.
  const std::tuple<const char*, const char*, double> cases[] = {
      {"99,999.99", " 1,234.50\r\n", 1234.5}, {"99,999.99", "1.234,50 din", 1234.5},
      {"99,999.99", "12,50", 12.5},           {"99,999.99", "-1,234", -1234},
      {"@E 99,999.99", "1.234", 1234},        {"9999.999", "1,250", 1.25},
      {"@E 9,999.999", "0.125", 0.125},       {"@E 9,999,999.999", "1234.567", 1234.567},
  };
  for (const auto& [picture, pasted, amount] : cases) {
    // The start value 7 is not among the expected amounts, so a paste that does nothing is
    // noticed.
    EditBuffer buffer = edit(7, picture);
    buffer.insertText(pasted);
    EXPECT_EQ(buffer.value(), Value(amount)) << pasted;
  }
}

TEST_F(EditBufferTest, ReadsBackWhatOutputShows) {
  for (const char* picture : {"9,999.99", "@E 9,999.99", "@B 9,999.99", "9999.99 din."}) {
    for (const double amount : {1234.5, -123.25, -0.5, 0.0}) {
      EditBuffer buffer = edit(7, picture);
      // Output formatted by transform must be readable under the same picture, signs, separators
      // and fixed text included.
      buffer.setText(trimRight(transform(amount, picture)));
      EXPECT_EQ(buffer.value(), Value(amount)) << picture;
    }
  }
}

TEST_F(EditBufferTest, NoRunOfKeysLeavesTheBoundsOrDisagreesWithOutput) {
  const Value values[] = {"",     "Petar Petrović",  0,    -12.345, 1e30,
                          Date(), Date(2024, 2, 29), true, NIL};
  const char* pictures[] = {"",
                            "@!",
                            "@K XXX",
                            "@R (999) 999-99",
                            "@RZ 99/AA!",
                            "@D",
                            "@E",
                            "@S5",
                            "9",
                            ".99",
                            "9.9",
                            "999,999.99",
                            "@BE 9,999.9",
                            "@BZ ###",
                            "$99-99 din.",
                            "L",
                            "Y!",
                            "---",
                            ",9,",
                            "9.9.9"};
  const std::string keys = "<>^${}\b~[]|0123456789012.,-+ aŽty\n";
  // The fixed seed repeats the same keys on every run, so a failure can be reproduced.
  std::mt19937 random(2024);
  for (const Value& value : values) {
    for (const char* picture : pictures) {
      SCOPED_TRACE(toText(value) + " under \"" + picture + "\"");
      EditBuffer buffer = edit(value, picture);
      const int length = buffer.length();
      // Gives -10 to 29, so positions before the start and behind the end are tried as well.
      const auto anyPosition = [&] { return static_cast<int>(random() % 40) - 10; };
      for (int step = 0; step < 400; ++step) {
        // The different step widths mix jumps, erasures and new texts with the keys in changing
        // combinations.
        if (step % 13 == 0) buffer.setPosition(anyPosition());
        if (step % 37 == 0) buffer.erase(anyPosition(), anyPosition());
        if (step % 97 == 96) buffer.setText(keys.substr(random() % keys.size()));
        // One key for each step, so that the checks below see the state after every single key.
        press(buffer, keys.substr(random() % keys.size(), 1), random() % 2 == 0);

        ASSERT_EQ(buffer.length(), length);
        ASSERT_GE(buffer.position(), 1);
        // One past the last character is allowed; it is where the cursor rests behind a full
        // field.
        ASSERT_LE(buffer.position(), length + 1);
        ASSERT_EQ(buffer.value().type(), value.type());
        // toDecimals changes the buffer, so it runs only on every fifth step and leaves stretches
        // of plain typing between.
        if (step % 5 != 0 || !value.isNumber()) continue;
        const DisplayPicture parsed = DisplayPicture::parse(picture);
        // Without a pattern, or with an empty value, the edited text is not compared with the
        // output.
        if (parsed.pattern.empty() || buffer.value().isEmpty()) continue;
        buffer.toDecimals();
        ASSERT_EQ(buffer.text(), parsed.format(buffer.value()));
      }
    }
  }
}

}  // namespace
}  // namespace kreto
