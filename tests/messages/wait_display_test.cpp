/*
 * Tests the display that keeps moving while a program works. EC_P or EC_CEKAJ opens it and EC_K
 * ends it, with the state between them held in memory variables. Where the caller must take no
 * messages or the process must end, the display runs in a separate host program that the test
 * steers by lines of text.
 */
#include <gmock/gmock.h>
#include <kreto/gui.h>
#include <kreto/kreto.h>

#include "support/host.h"
#include "support/user.h"

namespace kreto::test {
namespace {

constexpr char kTitle[] = "Operacija u toku...";
constexpr std::uint32_t kPink = 0xFF00FF;

gui::Scoped<gui::XbpDialog> showMainWindow() {
  auto main = gui::makeDialog("Glavni", {600, 400});
  main->create();
  main->show();
  gui::setAppWindow(main);
  gui::setAppFocus(main);
  return main;
}

TEST(WaitDisplay, OpensOnceAndGivesEverythingBack) {
  const auto main = showMainWindow();
  EC_P();
  EC_P("Drugi", NIL, 1);
  // The second EC_P found the display open and changed nothing: the speed is still the default 5,
  // not 1.
  EXPECT_EQ(memvar::get("wait_brzina"), 5);
  EXPECT_FALSE(main->isEnabled());

  EC_K();
  EXPECT_FALSE(Desktop::find(kTitle));
  EXPECT_TRUE(main->isEnabled() && main->hasInputFocus());
  EXPECT_FALSE(memvar::exists("wait_dialog_box") || memvar::exists("wait_focus"));
  EXPECT_TRUE(memvar::exists("wait_brzina"));
  // Ending a display that is not open must do no harm.
  EC_K();
}

TEST(WaitDisplay, ClosedByTheUserCountsAsOpenUntilItIsEnded) {
  EC_CEKAJ("Prvi");
  const auto dialog = memvar::get("wait_dialog_box").objectOf<gui::XbpDialog>();
  Desktop::find("Prvi")->close();
  while (dialog->isCreated()) gui::appEvent().dispatch();

  // The variable still holds the dialog although its window is gone, so nothing opens until EC_K
  // clears it.
  EC_CEKAJ("Drugi");
  EXPECT_FALSE(Desktop::find("Drugi"));
  EC_K();
  EC_CEKAJ("Drugi");
  EXPECT_TRUE(Desktop::find("Drugi"));
}

TEST(WaitDisplay, SurvivesQuickRounds) {
  setTimeLimit(std::chrono::minutes(3));
  for (int round = 0; round < 200; ++round) {
    // The pause grows with the rounds from 5 to 8 hundredths, so that the end falls at slightly
    // different moments of the painter's start.
    EC_P(NIL, NIL, 0);
    // Some rounds end just as the painter begins.
    if (round % 10 == 0) pauseFor(Hundredths(5 + round / 50));
    EC_K();
  }
  EXPECT_FALSE(Desktop::find(kTitle));
}

// Takes no message until the test tells it how to end, with the display still open.
HOST_PROGRAM(worksWhileWaiting) {
  EC_P(NIL, NIL, Number::parse(hostArguments().front()));
  tellTest("open");
  if (hearTest() == "quit") QUIT_QUIT();
}

void waitForBlock(int number, bool shown) {
  constexpr int kPitch = 10;
  const Window display = *Desktop::find(kTitle);
  waitUntil([&] { return (display.pixel(number * kPitch + 2, 10) != kPink) == shown; });
}

TEST(WaitDisplay, KeepsMovingWhileTheCallerTakesNoMessage) {
  Host host("worksWhileWaiting", {.arguments = {"5"}});
  host.readLine();
  // Block 12 is watched at x = 122. Seeing it go and come twice proves movement, which a single
  // change would not.
  for (const bool shown : {false, true, false, true}) waitForBlock(12, shown);
  screenshot("wait_display");
}

TEST(WaitDisplay, LetsTheProgramEndWhileItIsOpen) {
  for (const char* way : {"quit", "return"}) {
    Host host("worksWhileWaiting", {.arguments = {"0"}});
    host.readLine();
    waitForBlock(1, true);
    host.writeLine(way);
    EXPECT_EQ(host.wait(), 0) << way;
  }
}

}  // namespace
}  // namespace kreto::test
