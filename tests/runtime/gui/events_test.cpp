/*
 * Checks the application's event queue and what the windows build on it: focus changes, handlers
 * that run a loop of their own, and modal runs. Posting only puts an event in the queue; its
 * handler runs when a loop takes it out. The tests therefore post or change something, run
 * dispatchWaitingEvents or runModal, and then look at a log or at the state of the real windows.
 * Those that use Form share its dialog, which is created but hidden until a test shows it or runs
 * it.
 */
#include <thread>

#include "runtime/system/keyboard.h"
#include "tests/runtime/gui/form.h"

namespace kreto::test {
namespace {

using namespace gui;
using testing::ElementsAre;

TEST(EventQueue, KeepsOrderAndWakesForAnotherThread) {
  EXPECT_EQ(appEvent(Hundredths(1)).code, Event::None);
  postAppEvent({Event::User, 1});
  postAppEvent({Event::Keyboard, Key::Enter});
  postAppEvent({Event::Close});
  // nextAppEvent looks without taking, so the appEvent after it gives the same event again.
  EXPECT_EQ(nextAppEvent().first, Value(1));
  EXPECT_EQ(appEvent().first, Value(1));
  // Drops the waiting Enter but not the Close behind it.
  clearTypeAhead();
  EXPECT_EQ(appEvent().code, Event::Close);
  EXPECT_EQ(lastAppEvent().code, Event::Close);

  constexpr int kRounds = 2000;
  std::atomic<int> taken = 0;
  // The poster holds each event back until the one before has been taken, so the reader keeps
  // coming to an empty queue and has to be woken from the other thread.
  const std::jthread poster([&] {
    for (int round = 0; round < kRounds; ++round) {
      while (taken < round) std::this_thread::yield();
      postAppEvent({Event::User, round});
    }
  });
  for (; taken < kRounds; ++taken) EXPECT_EQ(appEvent().first, Value(taken.load()));
}

TEST_F(Form, FocusChangesAreQueuedInOrder) {
  std::vector<std::string> log;
  const auto watched = [&](const char* name) {
    const auto part = button(name);
    // The name is captured by value, because the handler outlives the call that the parameter
    // belongs to.
    part->on(Event::SetInputFocus, [&log, name] { log.push_back(std::string("+") + name); });
    part->on(Event::KillInputFocus, [&log, name] { log.push_back(std::string("-") + name); });
    return part;
  };
  const auto a = watched("a"), b = watched("b"), c = watched("c");
  dialog->show();
  setAppFocus(a);
  EXPECT_EQ(setAppFocus(b), a);
  setAppFocus(c);
  // By now +a, -a, +b, -b and +c are waiting. Destroying b takes its two along, and the others
  // keep their order.
  b->destroy();
  EXPECT_TRUE(c->hasInputFocus());
  EXPECT_THAT(log, testing::IsEmpty());

  dispatchWaitingEvents();
  EXPECT_THAT(log, ElementsAre("+a", "-a", "+c"));
}

TEST_F(Form, AHandlerMayRunALoopAndDestroyItsWindow) {
  const auto part = button("Go");
  std::string log;
  part->on(Event::User, [&] { log += "inner "; });
  part->on(Event::Activate, [&] {
    part->post(Event::User);
    dispatchWaitingEvents();
    // The dialog goes while a handler of its own button is still running. The handler must finish,
    // and the modal run must then end by itself.
    dialog->destroy();
    log += "outer";
  });
  part->post(Event::Keyboard, Key::Enter);
  runModal(*dialog, {});
  EXPECT_EQ(log, "inner outer");
  EXPECT_FALSE(part->isCreated());
  EXPECT_THAT(appDesktop()->childList(), testing::IsEmpty());
}

TEST_F(Form, AModalRunPutsOwnerAndFocusBackWhenAHandlerThrows) {
  const auto field = edit();
  dialog->show();
  setAppWindow(dialog);
  setAppFocus(field);

  // In the first round the posted event throws. In the second nothing listens to that event, and
  // the throw comes out of painting instead. Both have to reach the caller of runModal as an
  // ordinary error.
  for (const Event failing : {Event::User, Event::Paint}) {
    const auto box = makeDialog("Box", {200, 100});
    box->create();
    box->drawingArea()->on(failing, [&] {
      EXPECT_FALSE(windowOf(dialog).enabled());
      fail("no good");
    });
    box->drawingArea()->post(Event::User);
    EXPECT_THAT(errorOf([&] { runModal(*box, {.focus = box}); }), testing::HasSubstr("no good"));
    EXPECT_TRUE(windowOf(dialog).enabled());
    EXPECT_EQ(windowOf(dialog).focused(), windowOf(field));
  }
}

TEST_F(Form, ModalWindowsMayEndInAnyOrderAndLeaveADisabledOwnerSo) {
  const auto modal = [] {
    auto box = makeDialog("Box", {200, 100});
    box->create();
    box->setModalState(ModalState::Application);
    return box;
  };
  const auto first = modal(), second = modal();
  EXPECT_FALSE(windowOf(first).enabled());
  // The second box is still modal, so the end of the first must not enable the dialog.
  first->destroy();
  EXPECT_FALSE(windowOf(dialog).enabled());
  EXPECT_TRUE(windowOf(second).enabled());

  // Disabled by the program while a modal window already holds it disabled. The end of that window
  // must not undo this; only enable() does.
  dialog->disable();
  second->destroy();
  EXPECT_FALSE(windowOf(dialog).enabled());
  dialog->enable();
  EXPECT_TRUE(windowOf(dialog).enabled());
}

TEST_F(Form, AWindowThatComesBackGivesTheFocusToThePartThatHadIt) {
  edit();
  const auto second = edit();
  const auto other = makeDialog("Other", {200, 100});
  other->setPos({10, 10});
  other->create();
  dialog->show();
  setAppFocus(second);
  other->show();
  EXPECT_EQ(appFocus(), other);
  // The focus goes to the second field, the last to have it, and not to the first tab stop.
  dialog->toFront();
  EXPECT_EQ(appFocus(), second);
}

}  // namespace
}  // namespace kreto::test
