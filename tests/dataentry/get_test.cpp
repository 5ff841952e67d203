// One control: its value, its keys, the mouse, the clipboard and the context menu.

#include <windows.h>

#include "support/clipboard.h"
#include "tests/dataentry/entry_form.h"

namespace kreto::test {
namespace {

using gui::Marking;
using testing::ElementsAre;
using testing::HasSubstr;
using enum Key;

constexpr bool kInsert = true;
constexpr bool kOverstrike = false;
constexpr char kAmount[] = "@E 999,999.99";
/// As the character that Windows makes of it; Wine types a plain Backspace for the two keys.
constexpr Key kCtrlBackspace = characterKey('\x7F');

class Get : public EntryForm {
 protected:
  /// What the host's variable holds after the input, in a form of its own that is then left.
  Value afterEditing(const Value& value, const Value& picture, const Input& input) {
    const Field& edited = field(value, picture);
    const auto away = button("U redu");
    read();
    enter({Ctrl | Home});
    enter(input);
    enter({Tab});
    controller->send("destroy");
    edited->destroy();
    away->destroy();
    return edited.variable;
  }

  /// Opens the context menu, gives the captions that are enabled and chooses by a key.
  std::vector<std::string> useMenu(const Field& target, Key choice) {
    std::vector<std::string> enabled;
    User user([&](Desktop&) {
      HWND popup = nullptr;
      waitUntil([&] { return IsWindowVisible(popup = FindWindowW(L"#32768", nullptr)); }, "a menu");
      const auto menu = reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
      for (int item = 0; item < GetMenuItemCount(menu); ++item) {
        char caption[40];
        if (GetMenuState(menu, item, MF_BYPOSITION) & (MF_GRAYED | MF_SEPARATOR)) continue;
        GetMenuStringA(menu, item, caption, sizeof caption, MF_BYPOSITION);
        enabled.push_back(caption);
      }
      screenshot("context_menu");
      windowOf(dialog).press(choice);
    });
    windowOf(target.get).click(MouseButton::Right);
    gui::dispatchWaitingEvents();
    return enabled;
  }
};

TEST_F(Get, AFormOfEveryTypeIsFilledFromTheKeyboard) {
  const Field& name = field(std::string(12, ' '), "@!");
  const Field& amount = field(99.5, kAmount);
  const Field& date = field(Date());
  const Field& active = field(false, "Y");
  read();

  enter({"Đorđe Šćčž", Enter, "1234,5", Tab, "1.3.2024", Down, "y"});
  EXPECT_EQ(active.variable, false) << "stored only when the control is left";
  enter({Enter});
  screenshot("entry_form");
  EXPECT_EQ(name.variable, "ĐORĐE ŠĆČŽ  ");
  EXPECT_EQ(amount.variable, 1234.5);
  EXPECT_EQ(date.variable, Date(2024, 3, 1));
  EXPECT_EQ(active.variable, true);
  EXPECT_EQ(amount->editBuffer(), "  1.234,50");
  EXPECT_TRUE(name->hasInputFocus());
}

TEST_F(Get, KeysEditTheText) {
  const struct {
    bool inserting;
    Input input;
    std::string result;
  } cases[] = {
      {kOverstrike, {Right, "X"}, "aX cd ef"},
      {kInsert, {Right, "X"}, "aXb cd e"},
      {kOverstrike, {Insert, "X", Insert, "Y"}, "XYb cd e"},
      {kOverstrike, {Delete}, "b cd ef "},
      {kInsert, {Delete, End, Backspace}, "b cd ef "},
      {kOverstrike, {End, "XY", Backspace}, "ab cd e "},
      {kInsert, {Shift | Right, Shift | Right, "X"}, "X cd ef "},
      {kOverstrike, {Right, Shift | End, "XY"}, "aXY     "},
      {kInsert, {Ctrl | Right, Ctrl | Right, Ctrl | Left, controlKey('T')}, "ab ef   "},
      {kInsert, {Ctrl | Right, controlKey('Y')}, "ab      "},
      {kInsert, {End, kCtrlBackspace}, "ab cd   "},
      {kOverstrike, {"XYZ", controlKey('U'), "Q"}, "Qb cd ef"},
      {kInsert, {Shift | Right, Shift | Delete, Right, Shift | Insert}, "ba cd ef"},
      {kInsert, {Shift | Right, controlKey('C'), Home, controlKey('V')}, "aab cd e"},
      {kInsert, {Ctrl | Delete, Right}, "ab cd ef"},
  };
  for (const auto& [inserting, input, result] : cases) {
    switches().insertMode = inserting;
    EXPECT_EQ(afterEditing("ab cd ef", NIL, input), result);
  }
}

TEST_F(Get, ShiftMarksAndTheBlockCursorStaysMarked) {
  const Field& word = field("abcdef");
  read();
  const struct {
    bool inserting;
    Input input;
    Marking marking;
  } cases[] = {
      {kOverstrike, {}, {3, 4}},
      {kOverstrike, {Shift | Right}, {3, 5}},
      {kOverstrike, {Shift | Left}, {4, 2}},
      {kOverstrike, {Shift | Left, Shift | Right, Shift | Right}, {3, 5}},
      {kOverstrike, {Shift | Home}, {4, 1}},
      {kInsert, {Shift | Home}, {3, 1}},
      {kInsert, {Shift | End, Shift | Right}, {3, 7}},
      {kInsert, {Shift | End, Left}, {2, 2}},
      {kInsert, {Shift | Home, Right}, {3, 3}},
      {kInsert, {Shift | Right, Ctrl | Insert}, {3, 4}},
  };
  for (const auto& [inserting, input, marking] : cases) {
    switches().insertMode = inserting;
    enter({Home, Right, Right});
    enter(input);
    EXPECT_EQ(toValue(word->queryMarked()), toValue(marking));
  }
}

TEST_F(Get, DeletingAMarkingLeavesWhatLiesOutsideIt) {
  switches().insertMode = true;
  EXPECT_EQ(afterEditing("12-34-56", "99-99-99",
                         {Right, Shift | Right, Shift | Right, Shift | Right, Delete}),
            "1 -4 -56");
}

TEST_F(Get, PastedTextGoesThroughThePicture) {
  const struct {
    Value value;
    const char* picture;
    const wchar_t* copied;
    Input before;
    Value result;
  } cases[] = {
      {"     ", "@!", L"čaj\r\nkafa", {}, "ČAJ  "},
      {"     ", "", L"aЖb", {}, "a?b  "},
      {"abcde", "", L"XYZ", {Shift | Right}, "XYcde"},
      {100, kAmount, L"1.234,56 din\r\n78", {}, 1234.56},
      {100, kAmount, L"nema", {}, 100},
      {Date(), "", L"31.12.2024", {}, Date(2024, 12, 31)},
  };
  for (auto [value, picture, copied, input, result] : cases) {
    putOnClipboard(copied);
    input.push_back(controlKey('V'));
    EXPECT_EQ(afterEditing(value, picture, input), result);
  }
  putOnClipboard(L"");
  EXPECT_EQ(afterEditing("abc", NIL, {Shift | Insert}), "abc");
  EXPECT_EQ(listener.heard(), kHighTone);
}

TEST_F(Get, ALetterOutsideTheCodePageIsNotTyped) {
  const Field& word = field("abc");
  read();
  PostMessageW(static_cast<HWND>(windowOf(word.get).handle()), WM_CHAR, L'Ж', 1);
  gui::dispatchWaitingEvents();
  EXPECT_EQ(word->editBuffer(), "abc");
}

TEST_F(Get, TheMousePlacesTheCursorAndMarks) {
  const Field& active = field(true);
  const Field& word = field("abcdef");
  read();
  const auto pen = word->lockPS();
  pen->setFont(word->font());
  const int letter = static_cast<int>(pen->textBox("a").width);

  click(word.get, 2 * letter + 2);
  enter({"X"});
  EXPECT_EQ(word->editBuffer(), "abXdef");
  windowOf(word.get).drag(5 * letter + 2, 10, 4 * letter + 2, 10);
  enter({Delete});
  click(active.get, 100);
  EXPECT_EQ(word.variable, "abXdf ");
  EXPECT_EQ(active->queryMarked(), (Marking{1, 2}));
}

TEST_F(Get, TheContextMenuOffersWhatCanBeDone) {
  switches().insertMode = true;
  putOnClipboard(L"");
  field("first");
  const Field& word = field("abc");
  read();

  EXPECT_THAT(useMenu(word, characterKey('a')), ElementsAre("Select &All"));
  EXPECT_THAT(useMenu(word, characterKey('t')), ElementsAre("Cu&t", "&Copy", "&Delete"));
  EXPECT_EQ(word->editBuffer(), "   ");
  word.setCheck("postBlock", [] { return true; });
  EXPECT_THAT(useMenu(word, characterKey('u')),
              ElementsAre("&Validate", "&Undo", "&Paste", "Select &All"));
  EXPECT_EQ(word->editBuffer(), "abc");
  EXPECT_FALSE(word->changed);
}

TEST_F(Get, ValidateTellsOfARefusalAndEditingGoesOn) {
  const Field& word = field("abc");
  word.setCheck("postBlock", [] { return false; });
  read();
  {
    const User user = dismissing("Illegal data");
    word->send("itemSelected", 1);
  }
  gui::dispatchWaitingEvents();
  enter({"X"});
  EXPECT_EQ(word->editBuffer(), "Xbc");
}

TEST_F(Get, AControlThatIsNotEditableKeepsItsValue) {
  putOnClipboard(L"XYZ");
  const Field& word = field("abc");
  word->setEditable(false);
  read();
  enter({"X", Delete, Shift | Insert, controlKey('V'), Shift | End});
  EXPECT_THAT(useMenu(word, Esc), ElementsAre("&Copy"));
  EXPECT_EQ(word->getData(), "abc");
}

TEST_F(Get, TheHostLoadsStoresAndUndoes) {
  Field& word = field("abc");
  EXPECT_EQ(word->editBuffer(), "") << "create shows nothing";
  EXPECT_EQ(word->bufferLength, 3);
  read();
  enter({"X"});
  EXPECT_EQ(word->send("getData", false), "Xbc");
  EXPECT_TRUE(word->changed);
  word->send("Undo");
  EXPECT_EQ(word->editBuffer(), "abc");
  EXPECT_EQ(word.variable, "Xbc");

  enter({"Y"});
  word->send("getData");
  EXPECT_FALSE(word->changed);
  EXPECT_EQ(word->send("undo").asObject()->getMember("value"), "Ybc");

  word->send("setData", NIL);
  EXPECT_EQ(word->getMember("value"), NIL);
  word->send("setData");
  EXPECT_EQ(word->editBuffer(), "Ybc");
}

TEST_F(Get, NeitherANewPictureNorAScrollWidthChangesTheValue) {
  field("first");
  const Field& amount = field(12.5, "9999.99");
  const Field& note = field("a long note", "@S4");
  read();
  amount->setMember("picture", "99999.999");
  amount->setMember("picture", 7);
  EXPECT_EQ(amount->getMember("picture"), "99999.999");
  enter({Tab, Tab, Tab});
  EXPECT_EQ(amount.variable, 12.5);
  EXPECT_EQ(note.variable, "a long note");
}

TEST_F(Get, AControlWithoutAControllerEditsByItself) {
  const Field& amount = field(1, "999");
  const auto away = button("U redu");
  amount->setData();
  dialog->show();
  gui::setAppFocus(amount.get);
  enter({"4x2", Tab});
  EXPECT_EQ(amount.variable, 42);
  EXPECT_TRUE(away->hasInputFocus());
}

TEST_F(Get, MisuseIsARunTimeErrorThatSaysSo) {
  const auto unlinked = XBPGET().asObject()->send("new", dialog->drawingArea()).asObject();
  EXPECT_THAT(errorOf([&] { unlinked->send("create"); }), HasSubstr("no data link"));
  EXPECT_THAT(errorOf([&] { unlinked->send("getData"); }), HasSubstr("no data link"));
  for (const char* hidden : {"Get", "original", "oContextMenu", "enableMenuItems"}) {
    EXPECT_THAT(errorOf([&] { unlinked->getMember(hidden); }), HasSubstr("no such public"));
  }
  for (const char* method : {"home", "undo", "clear", "cutMarked", "badDate", "preValidate"}) {
    EXPECT_EQ(errorOf([&] { unlinked->send(method); }), "no error") << "before create";
  }
}

TEST(InvisibleGet, EditsAVariableWithoutAScreen) {
  Value amount = 7;
  const auto get =
      INVISIBLEGET().asObject()->send("new", NIL, NIL, linkTo(amount), "", "999.9").asObject();
  EXPECT_TRUE(get->isDerivedFrom("Get"));
  get->send("setFocus");
  for (const char* character : {"4", "x", ".", "5"}) get->send("Overstrike", character);
  EXPECT_EQ(get->send("display").asObject()->getMember("buffer"), "  4.5");
  EXPECT_EQ(get->getMember("type"), "N");
  get->send("_assign");
  EXPECT_EQ(amount, 4.5);
}

}  // namespace
}  // namespace kreto::test
