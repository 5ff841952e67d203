/*
 * Drives the modal message boxes from both sides. A box function blocks its caller, so a User is
 * built first, with a script that waits for the window by its title, looks at it and answers it.
 * That answer lets the call return, and the test then checks the returned number. Where the inside
 * of the dialog matters, insideNextBox is armed before the call instead.
 */
#include "tests/messages/boxes.h"

#include <windows.h>

namespace kreto::test {
namespace {

using gui::Size;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string kTitle = "TAVO Systems";

TEST(AlertBox, WithoutArgumentsItIsADemonstration) {
  User user([](Desktop& desktop) {
    Window box = desktop.waitFor(kTitle);
    screenshot("alertbox");
    EXPECT_EQ(boxText(box), "Funkcija AlertBox();ĐŠĆČŽđšćčž;Demonstracija");
    EXPECT_THAT(box.buttons(), ElementsAre("Da", "Ne", "Kraj"));
    EXPECT_EQ(box.focused().text(), "Da");
    EXPECT_FALSE(box.style() & (WS_SYSMENU | WS_THICKFRAME));
    box.push("Ne");
  });
  EXPECT_EQ(ALERTBOX(), 2);
  EXPECT_FALSE(memvar::get("oDlg_AlertBox").objectOf<gui::XbpDialog>()->isCreated());
  EXPECT_FALSE(memvar::exists("nSelect_alert") || memvar::exists("TEXT_FONT"));
}

TEST(AlertBox, KeysDecideTheAnswer) {
  // The result is the number of the pressed button, or 10 plus that of a function key: F5 gives
  // 15. The focus starts on button 1, so Tab and Enter give 2, and Left wraps round to the fifth.
  // F6 lies beyond the five buttons and does nothing, which leaves Esc to give 0.
  const std::pair<std::vector<Key>, int> cases[] = {
      {{Key::Enter}, 1},        {{Key::Tab, Key::Enter}, 2}, {{Key::Left, Key::Space}, 5},
      {{Key::F6, Key::Esc}, 0}, {{Key::Alt | Key::F4}, 0},   {{Key::F1}, 11},
      {{Key::F5}, 15},
  };
  for (const auto& [keys, result] : cases) {
    User user([&](Desktop& desktop) {
      Window box = desktop.waitFor(kTitle);
      EXPECT_THAT(box.buttons(), ElementsAre("1", "2", "3", "4", "Peto"));
      for (const Key key : keys) box.press(key);
    });
    // Six captions go in and five buttons come out: the sixth is dropped.
    EXPECT_EQ(ALERTBOX(NIL, "?", Array{"1", "2", "3", "4", "Peto", "Šesto"}), result);
  }
}

TEST(AlertBox, ItBlocksItsOwnerLiesOverItAndGivesTheFocusBack) {
  const HostWindow host;
  User user([](Desktop& desktop) {
    Window box = desktop.waitFor(kTitle);
    const Window owner = *Desktop::find("Host");
    EXPECT_FALSE(owner.enabled());
    const Bounds over = box.rect(), under = owner.rect();
    // A quarter of what the owner's frame adds to its width. With an owner 400 wide and a client
    // area of 384, the shift is 16 / 4 = 4, and a box 200 wide starts 100 + 4 = 104 from the
    // owner's left edge. The vertical distance is taken between the bottom edges.
    const int shift = (under.width - owner.clientRect().width) / 4;
    EXPECT_EQ(over.left - under.left, (under.width - over.width) / 2 + shift);
    EXPECT_EQ(under.top + under.height - over.top - over.height,
              (under.height - over.height) / 2 + shift);
    EXPECT_EQ(box.style() & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), WS_SYSMENU);
    box.close();
  });
  EXPECT_EQ(ALERTBOX(NIL, NIL, NIL, NIL, NIL, NIL, NIL, NIL, 1), 0);
  EXPECT_TRUE(host.dialog->isEnabled());
  EXPECT_EQ(gui::appFocus(), host.edit);
}

TEST(AlertBox, CodesChooseFontAndColour) {
  const Routine routine;
  // Declared here, both variables outlive the call and keep what the box assigned. Undeclared,
  // TEXT_FONT is gone afterwards, as the first test checks.
  memvar::declarePrivate("TEXT_FONT");
  memvar::declarePrivate("TEXT_COLOR");
  const HostWindow host;
  // Codes are case-sensitive: G1 and Red count, while g1 and r fall back to 8.Helv and colour 1.
  // The number 4 is taken as the colour itself.
  const std::tuple<Value, Value, const char*, int> cases[] = {
      {NIL, NIL, "8.Helv", 1},      {"G1", "Red", "11.Archivo Narrow", 10},
      {"g1", "r", "8.Helv", 1},     {"14.Arial Bold", "Blue", "14.Arial Bold", 9},
      {"08.Arial", 4, "8.Helv", 4}, {"VB", true, "11.Consolas Bold", 1},
  };
  for (const auto& [fontCode, colorCode, font, color] : cases) {
    insideNextBox(host, [](auto&) { EXPECT_EQ(memvar::get("MAX_BUTTONS"), 5); });
    ALERTBOX(NIL, NIL, NIL, NIL, NIL, fontCode, colorCode);
    EXPECT_EQ(memvar::get("TEXT_FONT"), font);
    EXPECT_EQ(memvar::get("TEXT_COLOR"), color);
  }
}

TEST(AlertBox, TheTextIsPaintedInItsColour) {
  const User user = answer(
      kTitle,
      [](Window& box) {
        const Bounds area = box.clientRect();
        waitUntil([&] { return box.pixel(area.width / 2, 40) == 0x800000; }, "a dark red stem");
      },
      Key::Esc);
  ALERTBOX(NIL, "I", NIL, NIL, NIL, "48.Arial Bold", "R");
}

TEST(AlertBox, TheLibraryBitmapComesBeforeThePictureAndThatBeforeTheIcon) {
  const HostWindow host;
  const auto glasses = gui::loadBitmap(gui::kLibraryFile, 11002);
  // Library bitmap 11006 wins over picture and icon, and the picture over icon 13. Library number
  // 100 counts as none: beside icon 13 the icon's 32 by 32 appears.
  const std::tuple<Value, Value, Value, Size> cases[] = {
      {NIL, NIL, 100, {}},          {13, NIL, 100, {32, 32}},       {3333, NIL, NIL, {32, 32}},
      {13, glasses, NIL, {20, 20}}, {13, glasses, 11006, {48, 48}}, {13, NIL, 101, {16, 16}},
      {NIL, 777, NIL, {16, 16}},    {NIL, "?", NIL, {16, 16}},
  };
  for (const auto& [icon, picture, libraryBitmap, size] : cases) {
    insideNextBox(host, [&](gui::XbpDialog& box) {
      EXPECT_EQ(pictureOf(box) ? pictureOf(box)->currentSize() : Size(), size);
    });
    ALERTBOX(NIL, NIL, NIL, icon, NIL, NIL, NIL, picture, NIL, libraryBitmap, false);
  }
  EXPECT_FALSE(glasses->transparentClr);

  const User user = answer(
      kTitle, [](Window&) { screenshot("alertbox_picture"); }, Key::Esc);
  ALERTBOX(NIL, "Prvi red;;Treći, mnogo duži red teksta poruke", Array{glasses, "Nastavi"}, NIL,
           NIL, "G2", NIL, glasses, NIL, NIL, 0);
  EXPECT_EQ(glasses->transparentClr, glasses->getDefaultBGColor());
}

TEST(AlertBox, ItsButtonsStayOnTheScreenWhateverTheTextAndTheOwner) {
  const HostWindow host({5000, -3000});
  // An empty text, one line of 100,000 letters and 500 short lines, over an owner far off the
  // screen: the third default button must still be there to push.
  for (const std::string& text : {std::string(), std::string(100'000, 'W'),
                                  join(std::vector<std::string>(500, "red"), ";")}) {
    User user([](Desktop& desktop) { desktop.waitFor(kTitle).push("Kraj"); });
    EXPECT_EQ(ALERTBOX(NIL, text, NIL, 14), 3);
  }
}

TEST(AlertBox, BadArgumentsAreNamed) {
  EXPECT_THAT(errorOf([] { ALERTBOX(NIL, 5); }), HasSubstr("ALERTBOX: argument 2"));
  // No array here has a non-empty text among its first five elements; the one in the last array
  // stands sixth, past the last button.
  for (const Array& captions : {Array{}, Array{"", 7}, Array{1, 2, 3, 4, 5, "late"}}) {
    EXPECT_THAT(errorOf([&] { ALERTBOX(NIL, "?", captions); }), HasSubstr("ALERTBOX: argument 3"));
    EXPECT_THAT(errorOf([&] { SERVICEBOX("?", captions); }), HasSubstr("SERVICEBOX: argument 2"));
  }
  EXPECT_THAT(errorOf([] { SERVICEBOX(NIL, NIL, "4"); }), HasSubstr("SERVICEBOX: argument 3"));
  EXPECT_THAT(gui::appDesktop()->childList(), testing::IsEmpty());
}

TEST(ServiceBox, ItAsksOnRedAndKnowsNoFunctionKeys) {
  const std::string title = "SERVISNI PROGRAM :: SERVICE PROGRAM";
  {
    const User user = answer(
        title,
        [](Window& box) {
          screenshot("servicebox");
          EXPECT_EQ(boxText(box),
                    "OVA SERVISNA OPERACIJA ZAHTEVA PREKID RADA SA PROGRAMOM;"
                    "OD STRANE OSTALIH KORISNIKA PROGRAMA POVEZANIH NA MREŽU;" +
                        std::string(56, '_') +
                        "; ;THIS SERVICE OPERATION REQUIRES INTERRUPTION THE PROGRAM;"
                        "BY OTHER USERS OF THE PROGRAM CONNECTED TO THE NETWORK  ");
          EXPECT_THAT(box.buttons(), ElementsAre("Prekini (Exit)", "Nastavi (OK)"));
          waitUntil([&] { return box.pixel(2, 2) == 0xD0525C; }, "the red background");
        },
        Key::F1, Key::Tab, Key::Enter);
    EXPECT_EQ(SERVICEBOX(), 2);
  }
  const User user = answer(title, nullptr, Key::Esc);
  EXPECT_EQ(SERVICEBOX(NIL, NIL, 999), 0);
}

}  // namespace
}  // namespace kreto::test
