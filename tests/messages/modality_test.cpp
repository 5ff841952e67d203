/*
 * Checks that input given while a box or a waiting display is open is dropped, not delivered
 * later. The fixture counts button presses in two windows, and each test clicks both while
 * something blocks them. Afterwards expectUntouched finds the count, text, focus and active window
 * as they were.
 */
#include "messages/boxes.h"
#include "support/boxes.h"

namespace kreto::test {
namespace {

/// The host's window, clear of the middle of the screen, and a second one that is not active.
class Modality : public testing::Test {
 protected:
  Modality() {
    other->setTitle("Other");
    other->create();
    gui::setAppFocus(host.edit);
    const gui::Part clickable[] = {host.edit, other->drawingArea()};
    for (const gui::Part& part : clickable) part->on(gui::Event::LbDown, [this] { ++clicks; });
  }

  static void clickBoth() {
    Desktop::find("Host")->child("Edit").click();
    Desktop::find("Other")->click();
  }

  void expectUntouched() {
    // Clicks that were merely queued would be handled here, so the count has to be read after this
    // call.
    gui::dispatchWaitingEvents();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(host.edit->text(), "");
    EXPECT_TRUE(Desktop::find("Host")->enabled() && Desktop::find("Other")->enabled());
    EXPECT_EQ(Desktop::find("Host")->focused().className(), "Edit");
    EXPECT_TRUE(Desktop::find("Host")->active());
  }

  const HostWindow host{{0, 0}};
  const gui::Scoped<gui::XbpDialog> other{
      gui::makePart<gui::XbpDialog>({.position = {0, 450}, .size = {150, 100}})};
  int clicks = 0;
};

TEST_F(Modality, ASystemBoxBlocksEveryWindowWithOrWithoutAnOwner) {
  for (const char* call : {"C_GRESKA('a', 'Box')", "MESSAGE_YESNO('Box', 'a', 'CONFIRMBOX')"}) {
    SCOPED_TRACE(call);
    {
      User user([](Desktop& desktop) {
        const Window box = desktop.waitFor("Box");
        clickBoth();
        box.press(Key::Enter);
      });
      Expression(call).evaluate();
    }
    expectUntouched();
  }
}

TEST_F(Modality, WhatTheUserDidDuringALongOperationIsNotHandledAfterIt) {
  for (const auto& [open, close] : {std::pair{EC_P, EC_K}, {PROGRES1, PROGRES3}}) {
    open();
    clickBoth();
    // Typed into the display itself. The letter must not reach the Edit that has the focus again
    // after closing.
    Desktop::find("Operacija u toku...")->type("x");
    close();
    expectUntouched();
  }
}

}  // namespace
}  // namespace kreto::test
