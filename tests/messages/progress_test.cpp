/*
 * Runs the progress dialog through its cycle: PROGRES1 opens it, PROGRES2 and INCREMENT advance
 * it, PROGRES3 closes it. The calls share their state in memory variables beginning with progres_,
 * which the tests read and sometimes overwrite. The bar is judged by the pixels on the screen.
 */
#include <gmock/gmock.h>
#include <kreto/gui.h>
#include <kreto/kreto.h>

#include "runtime/system/keyboard.h"
#include "support/user.h"

namespace kreto::test {
namespace {

constexpr char kTitle[] = "Operacija u toku...";
constexpr std::uint32_t kPink = 0xFF00FF;
constexpr std::uint32_t kBlue = 0x0000FF;

template <class T>
std::shared_ptr<T> held(const char* variable) {
  return memvar::get(variable).objectOf<T>();
}

// Of the thirteen squares of a bar for less than a thousand steps.
int squaresShown(std::uint32_t color) {
  const Window track(reinterpret_cast<void*>(held<gui::XbpStatic>("progres_track")->getHWND()));
  int count = 0;
  // Samples x = 22, 45 and so on up to 298, one point in each of the 13 squares.
  for (int x = 22; x < 310; x += 23) count += track.pixel(x, 12) == color;
  return count;
}

TEST(Progress, TheCountOfArgumentsTellsTheirMeaning) {
  // A lone argument is the maximum, two are maximum and title, and with three or four the title
  // comes first and the maximum fourth. Arguments of the wrong type, or five of them, leave the
  // defaults.
  const std::tuple<std::function<void()>, const char*, int> cases[] = {
      {[] { PROGRES1(); }, kTitle, 100},
      {[] { PROGRES1(7); }, kTitle, 7},
      {[] { PROGRES1(500, "A"); }, "A", 500},
      {[] { PROGRES1("A", 500); }, kTitle, 100},
      {[] { PROGRES1("A", 1, 2); }, "A", 100},
      {[] { PROGRES1("A", NIL, NIL, 2500); }, "A", 2500},
      {[] { PROGRES1("A", NIL, NIL, 2500, 1); }, kTitle, 100},
  };
  for (const auto& [open, title, maximum] : cases) {
    open();
    EXPECT_EQ(held<gui::XbpDialog>("progres_dialog")->title(), title);
    EXPECT_EQ(memvar::get("progres_maximum"), maximum);
    EXPECT_EQ(Desktop::windows().size(), 1u) << "the dialog before it is still open";
  }
}

TEST(Progress, SquaresFollowTheCounterAndTheHostsColour) {
  PROGRES1();
  EXPECT_EQ(PROGRES2(" "), true);
  EXPECT_EQ(squaresShown(kPink), 1);
  EXPECT_EQ(memvar::get("progres_squares"), 13);
  INCREMENT(48);
  // The counter is now near 50 of 100, which makes about 6.5 of 13 squares, and seven show.
  EXPECT_EQ(squaresShown(kPink), 7);
  // As after a box that lay over it.
  held<gui::XbpStatic>("progres_track")->hide();
  held<gui::XbpStatic>("progres_track")->show();
  gui::dispatchWaitingEvents();
  PROGRES2("Knjiženje čekova");
  EXPECT_EQ(squaresShown(kPink), 7);
  EXPECT_TRUE(Desktop::find("Knjiženje čekova"));
  screenshot("progress");

  memvar::assign("progres_color", 1);
  INCREMENT(500);
  EXPECT_EQ(squaresShown(kBlue), 13);
  // The counter runs past the maximum of 100 while the squares stop at 13.
  EXPECT_EQ(memvar::get("progres_current"), 551);

  const Array attributes{NIL, NIL, NIL, NIL, NIL};
  memvar::assign("progres_current", 0);
  DISPLAYHORIZ(held<gui::XbpStatic>("progres_track")->lockPS(), Array{320, 22}, attributes);
  EXPECT_EQ(squaresShown(kBlue), 1);
  EXPECT_EQ(attributes[0], 1);
}

TEST(Progress, ClosingGivesEverythingBackAndOddUseDoesNoHarm) {
  const auto main = gui::makeDialog("Glavni", {600, 400});
  main->create();
  main->show();
  gui::setAppFocus(main);
  // The second PROGRES1 comes without a PROGRES3 between, yet one close must enable the main
  // window again.
  for (const int maximum : {0, 1}) {
    PROGRES1(maximum);
    PROGRES2();
    EXPECT_FALSE(main->isEnabled());
  }
  stuffKey(Key::Enter);
  PROGRES3();
  EXPECT_TRUE(main->isEnabled() && main->hasInputFocus());
  // The Enter stuffed before PROGRES3 is gone: closing empties the keyboard buffer.
  EXPECT_EQ(waitForKey(Hundredths(0)), Key::None);

  EXPECT_EQ(PROGRES2("A"), true);
  PROGRES3();
  EXPECT_FALSE(memvar::exists("progres_current"));
}

}  // namespace
}  // namespace kreto::test
