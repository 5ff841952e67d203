/*
 * Checks the message boxes from both sides: what the user sees and presses, and what the call
 * returns or leaves in variables. A box holds up its caller until it is answered, so the user is
 * always prepared before the call. Where a test expects several boxes, the user's steps and the
 * calls below them must keep the same order. The call stack is a box of its own, which
 * readCallStack reads and closes so that the waiting call can go on.
 */
#include "tests/messages/boxes.h"

namespace kreto::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

const std::string kStackTitle = "LEVEL PROGRAM (LINE)";

/// Reads the call stack and closes it.
std::string readCallStack(Desktop& desktop) {
  // Closing the stack is part of reading it, because the function that opened it waits for that.
  Window box = desktop.waitFor(kStackTitle);
  const std::string text = box.text();
  box.press(Key::Enter);
  return text;
}

TEST(Messages, EachHasItsDefaults) {
  struct Case {
    const char* function;
    const char* title;
    const char* text;
    std::vector<std::string> buttons;
    const char* font;
    int color;
  };
  const Case cases[] = {
      {"MESSAGE_ERROR",
       "ERROR | GREŠKA",
       "STOP an error has occurred;The operation is interrupted;STOP došlo je do greške;"
       "Sledi prekid operacije",
       {"   OK   "},
       "9.Consolas",
       10},
      {"MESSAGE_MESSAGE",
       "MESSAGE | PORUKA",
       "Message to the user;to continue program;Poruka za korisnika;za nastavak programa",
       {"   OK   "},
       "9.Consolas",
       9},
      {"MESSAGE_READ",
       "READ | PROČITAJ",
       "Read this guide;to continue program;Pročitaj ovo uputstvo;za nastavak programa;"
       "(default sample text)",
       {"   OK   "},
       "9.Consolas",
       1},
      {"MESSAGE_YESNO",
       "SELECT | IZABERI",
       "Select the option;to continue program;Izaberi opciju;za nastavak programa;"
       "(default sample text)",
       {"  NO  ", "  YES  "},
       "9.Consolas",
       1},
      {"C__GRESKA", "ERROR | GREŠKA", "Text", {"   OK   "}, "9.Consolas", 10},
      {"C__PORUKA", "MESSAGE | PORUKA", "Text", {"   OK   "}, "9.Consolas", 9},
      {"C__PROCITAJ", "READ | PROČITAJ", "Text", {"   OK   "}, "9.Consolas", 1},
      {"C__NATPIS", "UPUTSTVO:", "UPUTSTVO ZA RAD", {" Nastavi "}, "9.Helv", 1},
  };
  // The two variables are declared here so that the font and colour chosen by each function can be
  // read after its box has closed.
  const Routine routine;
  memvar::declarePrivate("TEXT_FONT");
  memvar::declarePrivate("TEXT_COLOR");
  for (const Case& each : cases) {
    SCOPED_TRACE(each.function);
    const auto look = [&](Window& box) {
      screenshot(lower(each.function));
      EXPECT_EQ(boxText(box), each.text);
      EXPECT_EQ(box.buttons(), each.buttons);
      EXPECT_EQ(box.children("Static").size(), 1u);
    };
    const User user = answer(each.title, look, Key::Enter);
    // The question is the one case with two buttons. Enter takes its first button, NO, and gives
    // false, while the boxes with one button give NIL.
    EXPECT_EQ(callFunction(each.function), each.buttons.size() == 1 ? NIL : Value(false));
    EXPECT_EQ(memvar::get("TEXT_FONT"), each.font);
    EXPECT_EQ(memvar::get("TEXT_COLOR"), each.color);
  }
}

TEST(Messages, TheShortFormsTakeTheTextFirstAndTidyIt) {
  // In the first case the blanks around | go, the blank before the line break stays, and the empty
  // part between the two bars is painted as a line with one blank. C__NATPIS differs: it keeps the
  // bar as text, and an empty text stays empty where C__PORUKA falls back to its default.
  const std::tuple<Export, const char*, const char*> cases[] = {
      {C__GRESKA, " a \r\nb | c ||d", "a ;b;c; ;d"},
      {C__PORUKA, " \t\r\n", "Text"},
      {C__PROCITAJ, "a\r\nb", "a;b"},
      {C__NATPIS, "a | b\r\nc", "a | b;c"},
      {C__NATPIS, "", ""},
  };
  for (const auto& [function, given, shown] : cases) {
    const auto look = [&](Window& box) {
      EXPECT_EQ(boxText(box), shown);
      EXPECT_THAT(box.buttons(), ElementsAre("Dalje"));
    };
    const User user = answer("A | B", look, Key::Esc);
    function(given, "A | B", NIL, "G1", "B", "Dalje");
  }
}

// F1 also ends the message: once the stack is closed, nobody answers the first box again and the
// call still returns.
TEST(Messages, F1ShowsTheCallStackOnce) {
  const Routine routine("openBooks");
  memvar::declarePrivate("Q");
  User user([](Desktop& desktop) {
    desktop.waitFor("ERROR | GREŠKA").press(Key::F1);
    // C__GRESKA works through MESSAGE_ERROR, so both are in the stack. Levels beyond the outermost
    // routine show just their number.
    EXPECT_THAT(
        readCallStack(desktop),
        MatchesRegex("00 PRG_LINE .*\r\n01 MESSAGE_ERROR .*\r\n02 C__GRESKA .*\r\n"
                     "03 openBooks .*\r\n04 \r\n05 \r\n06 \r\n07 \r\n08 \r\n09 \r\n10 \r\n"));
  });
  EXPECT_EQ(C__GRESKA(), NIL);
  // Q holds the number of levels listed, 00 to 10.
  EXPECT_EQ(memvar::get("Q"), 11);
}

TEST(Messages, TheSystemBoxOffersTheCallStackOnRetry) {
  User user([](Desktop& desktop) {
    Window notice = desktop.waitFor("T");
    // The bar separates lines in the system box as well, and the text ends with a line break.
    EXPECT_EQ(notice.text(), "a\r\nb\r\n");
    EXPECT_EQ(notice.icon(), BoxIcon::Error);
    notice.push(BoxButton::Cancel);

    Window guide = desktop.waitFor("READ | PROČITAJ");
    EXPECT_EQ(guide.icon(), BoxIcon::Question);
    guide.push(BoxButton::Retry);
    EXPECT_THAT(readCallStack(desktop), HasSubstr("01 MESSAGE_READ"));
  });
  // The word that asks for the system box is taken in small letters here, in capitals below and in
  // mixed case in the next test.
  MESSAGE_MESSAGE("T", " a | b", "confirmbox");
  MESSAGE_READ(NIL, NIL, "CONFIRMBOX");
}

TEST(Messages, OnlyYesIsYes) {
  const std::string title = "SELECT | IZABERI";
  // Tab first moves from NO to YES, so these three boxes show that Esc, F1 and F2 mean no even
  // with YES in focus. F2 shows the call stack as well. The last two boxes are system boxes with
  // their own buttons.
  User user([&](Desktop& desktop) {
    desktop.waitFor(title).push("  YES  ");
    desktop.waitFor(title).press(Key::Tab, Key::Esc);
    desktop.waitFor(title).press(Key::Tab, Key::F1);
    desktop.waitFor(title).press(Key::Tab, Key::F2);
    EXPECT_THAT(readCallStack(desktop), HasSubstr("01 MESSAGE_YESNO"));
    desktop.waitFor(title).push(BoxButton::Yes);
    desktop.waitFor(title).push(BoxButton::No);
  });
  for (const bool result : {true, false, false, false}) EXPECT_EQ(C__NEDA("?"), result);
  for (const bool result : {true, false}) EXPECT_EQ(MESSAGE_YESNO(NIL, NIL, "ConfirmBox"), result);
}

TEST(Messages, TheQuestionShowsAnIconUpTo20AndABitmapAbove) {
  const HostWindow host;
  for (const auto& [number, type] :
       {std::pair{20, gui::StaticType::Icon}, std::pair{11014, gui::StaticType::Bitmap}}) {
    // Must be arranged before the call, because the look runs inside the event loop of the box, on
    // this thread. That gives access to the parts themselves, and the box is closed afterwards so
    // that the call returns.
    insideNextBox(host, [&](gui::XbpDialog& box) {
      EXPECT_EQ(pictureOf(box)->type, type);
      EXPECT_EQ(pictureOf(box)->caption().objectOf<gui::Image>()->size(), (gui::Size{32, 32}));
    });
    MESSAGE_YESNO(NIL, NIL, "CONFIRM", number);
  }
}

// No box may open until the switch is the logical value true: neither without the variable nor
// with the number 1.
TEST(Messages, TheDeveloperBoxNeedsItsSwitch) {
  EXPECT_EQ(MESSAGE_DEVELOPER(), 0);
  memvar::setPublic("Message_Developer", 1);
  EXPECT_EQ(LC_PORUKA("x"), NIL);

  memvar::setPublic("Message_Developer", true);
  // Three DEVELOPMENT boxes meet two calls of MESSAGE_DEVELOPER, so one of the answers brings the
  // box up again. Ignore leads to a call stack with the levels 00 to 20.
  User user([](Desktop& desktop) {
    desktop.waitFor("DEVELOPMENT").push(BoxButton::Ignore);
    EXPECT_THAT(readCallStack(desktop), testing::EndsWith("19 \r\n20 \r\n"));
    desktop.waitFor("DEVELOPMENT").push(BoxButton::Retry);
    desktop.waitFor("DEVELOPMENT").push(BoxButton::Abort);
    Window box = desktop.waitFor("T");
    EXPECT_EQ(box.text(), "a;b\r\n");
    box.push(BoxButton::Retry);
  });
  EXPECT_EQ(MESSAGE_DEVELOPER(), 1);
  EXPECT_EQ(MESSAGE_DEVELOPER(), 0);
  EXPECT_EQ(LC_PORUKA("a\r\nb", "T"), NIL);
}

TEST(Messages, TheCallStackNamesTheLineOfTheCall) {
  const Routine routine("openBooks");
  // The call and __LINE__ must stay on one source line, or the expected number would no longer be
  // that of the call. The 2 asks for levels up to 02, and the 0 keeps the box from opening.
  const auto [text, line] = std::pair(PRG_LINE(2, 0).asText(), __LINE__);
  EXPECT_THAT(text,
              testing::EndsWith("\r\n01 openBooks (" + std::to_string(line) + ")\r\n02 \r\n"));
}

}  // namespace
}  // namespace kreto::test
