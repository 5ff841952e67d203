// A whole form: tab order, refusals, leaving and closing the window, tab pages and the read.

#include "support/boxes.h"
#include "tests/dataentry/entry_form.h"

namespace kreto::test {
namespace {

using gui::Event;
using gui::Marking;
using gui::Part;
using testing::HasSubstr;
using enum Key;

constexpr char kCannotClose[] = "Illegal data. Please correct before closing the window.";

const auto kRefuse = [] { return false; };

class Controller : public EntryForm {
 protected:
  /// A number that may be left only when it is below 100.
  Field& percentage() {
    Field& made = field(1, "999");
    made.setCheck("postBlock", [&made] { return made.variable.asInt() < 100; });
    return made;
  }

  /// Another window of the program, which becomes the active one.
  static gui::Scoped<gui::XbpDialog> openOther() {
    auto other = gui::makeDialog("Other", {200, 100});
    other->setPos({10, 10});
    other->create();
    other->show();
    return other;
  }

  /// A check that opens a window with an event loop of its own before it answers.
  static bool answerAfterDialog(bool answer) {
    const Part before = gui::appFocus();
    const auto other = openOther();
    gui::dispatchWaitingEvents();
    gui::setAppFocus(before);
    return answer;
  }
};

TEST_F(Controller, KeysMoveOverTheControlsThatCanTakeTheFocus) {
  field("hidden")->hide();
  const Part a = field("a").get;
  field("disabled")->disable();
  const Part plain = edit();
  const Part ok = button("U redu");
  button("No stop")->tabStop = false;
  read(2);
  EXPECT_EQ(exitState(), NIL);

  const struct {
    Key key;
    Part focus;
    int state;
  } moves[] = {{Enter, plain, 2}, {Down, ok, 2},  {Tab, a, 2},         {Shift | Tab, ok, 1},
               {Up, plain, 1},    {F5, plain, 0}, {Ctrl | Home, a, 3}, {Ctrl | End, ok, 4}};
  for (const auto& [key, focus, state] : moves) {
    enter({key});
    EXPECT_EQ(gui::appFocus(), focus) << static_cast<int>(key);
    EXPECT_EQ(exitState(), state);
  }
}

TEST_F(Controller, EnterPushesOnlyTheButtonThatHasTheFocus) {
  field("a");
  std::string pushed;
  const auto save = button("Save");
  const auto help = button("Help");
  save->on(Event::Activate, [&] { pushed += "S"; });
  help->on(Event::Activate, [&] { pushed += "H"; });
  read();
  enter({Tab, Enter});
  click(help);
  enter({Enter});
  EXPECT_EQ(pushed, "SHH");
}

TEST_F(Controller, OtherKeysReachBoundBlocksAndTheHostsHandlers) {
  const Field& a = field("a");
  field("b");
  Array seen;
  const auto note = [&](Key key, const Value&, const Value& control) { seen = {key, control}; };
  a->on(Event::Keyboard, note);
  read();
  enter({F2});
  EXPECT_EQ(Value(seen), Value(Array{F2, a.get}));

  gui::bindKey(Tab, block(note));
  enter({Tab});
  EXPECT_EQ(Value(seen), Value(Array{Tab, a.get}));
  EXPECT_TRUE(a->hasInputFocus());
}

TEST_F(Controller, ControlsThatRefuseTheFocusArePassedOverUnchecked) {
  const Field& a = field("a");
  const Field& closed = field("closed");
  const Field& shut = field("shut");
  const Field& b = field("b");
  closed.setCheck("preBlock", kRefuse);
  closed.setCheck("postBlock", kRefuse);
  read();
  enter({Tab});
  EXPECT_TRUE(shut->hasInputFocus());
  EXPECT_EQ(exitState(), 8);
  EXPECT_EQ(listener.heard(), kLowTone);

  enter({"X"});
  click(b.get);
  EXPECT_EQ(shut.variable, "Xhut") << "the control after the refusing one is checked as ever";

  shut.setCheck("preBlock", kRefuse);
  enter({Up});
  EXPECT_TRUE(a->hasInputFocus());
  enter({Down});
  EXPECT_TRUE(b->hasInputFocus());
  enter({Down});
  click(shut.get);
  EXPECT_TRUE(a->hasInputFocus()) << "a click has no direction";
}

TEST_F(Controller, MovingEndsWhenNoControlTakesTheFocus) {
  const Field& a = field("a");
  const Field& b = field("b");
  a.setCheck("preBlock", kRefuse);
  b.setCheck("preBlock", kRefuse);
  read();
  EXPECT_EQ(listener.heard().size(), 2u);
  enter({"X", Tab, "X"});
  EXPECT_EQ(a->editBuffer() + b->editBuffer(), "ab");

  a->hide();
  b->hide();
  for (const char* move : {"first", "last", "up", "down"}) EXPECT_EQ(controller->send(move), NIL);
}

TEST_F(Controller, AControlThatFailsItsCheckKeepsTheFocus) {
  const Field& rate = percentage();
  const Field& next = field("next");
  read();
  enter({"250", Tab});
  EXPECT_TRUE(rate->hasInputFocus());
  EXPECT_EQ(rate.variable, 250) << "the check sees the host's variable";
  EXPECT_EQ(rate->queryMarked(), (Marking{1, 4}));
  EXPECT_EQ(exitState(), 0);
  EXPECT_EQ(listener.heard(), kHighTone);

  click(next.get);
  EXPECT_TRUE(rate->hasInputFocus());
  enter({"25"});
  click(next.get);
  EXPECT_TRUE(next->hasInputFocus());
  EXPECT_EQ(rate.variable, 25);
  EXPECT_EQ(exitState(), 6);
}

TEST_F(Controller, ABadDateIsUndoneAndNeverStored) {
  const Field& date = field(Date(2024, 2, 1));
  field("next");
  read();
  enter({"31", Tab});
  EXPECT_TRUE(date->hasInputFocus());
  EXPECT_EQ(date->editBuffer(), "01.02.2024");
  EXPECT_EQ(date.variable, Date(2024, 2, 1));
  EXPECT_EQ(listener.heard(), kHighTone);
}

TEST_F(Controller, AChecksOwnDialogDoesNotChangeItsAnswer) {
  const Field& a = field("a");
  const Field& closed = field("closed");
  const Field& b = field("b");
  closed.setCheck("preBlock", [] { return answerAfterDialog(false); });
  b.setCheck("postBlock", [&] { return answerAfterDialog(b.variable == "Y"); });
  read();
  enter({Tab, "X", Tab, "Y", Tab, "Z"});
  EXPECT_EQ(a->editBuffer() + closed->editBuffer() + b->editBuffer(), "ZclosedY");
}

TEST_F(Controller, EditingGoesOnAfterTheWindowWasLeft) {
  const Field& other = field("other");
  const Field& date = field(Date());
  int left = 0;
  dialog->on(Event::KillDisplayFocus, [&] { ++left; });
  read(2);
  enter({"0503"});

  const auto window = openOther();
  gui::dispatchWaitingEvents();
  EXPECT_EQ(exitState(), 10);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(controller->send("getActive"), date.get);

  click(other.get);
  enter({"2024", Tab});
  EXPECT_EQ(date.variable, Date(2024, 3, 5));
  EXPECT_THAT(listener.heard(), testing::IsEmpty());
}

TEST_F(Controller, TwoFormsDoNotFightOverTheFocus) {
  field("a");
  controller = newController(dialog);
  controller->send("create").asObject()->send("read", 1, false);
  const auto window = openOther();
  const Field& b = field("b", NIL, window->drawingArea());
  newController(window)->send("create").asObject()->send("read", 1, false);
  gui::dispatchWaitingEvents();
  EXPECT_TRUE(b->hasInputFocus());
}

TEST_F(Controller, ATabPageIsLeftOnlyWithValidData) {
  std::shared_ptr<gui::XbpTabpage> pages[2];
  for (auto& page : pages) {
    page = dialog->drawingArea()->add<gui::XbpTabpage>({5, 5}, {300, 365});
    page->on(Event::TabActivate, [&page] { page->toFront(); });
    page->create();
  }
  const Field& rate = field(1, "999", pages[0]);
  const Field& note = field("note", NIL, pages[1]);
  rate.setCheck("postBlock", [&] { return rate.variable.asInt() < 100; });
  read();
  enter({Tab});
  EXPECT_TRUE(rate->hasInputFocus()) << "the other page is out of reach";

  enter({"250"});
  click(pages[1], 150);
  EXPECT_TRUE(pages[0]->isInFront());
  enter({"25"});
  click(pages[1], 150);
  EXPECT_TRUE(pages[1]->isInFront());
  enter({Tab, "v"});
  EXPECT_EQ(rate.variable, 25);
  EXPECT_EQ(note->editBuffer(), "vote");
}

TEST_F(Controller, AWindowWithATextScreenHoldsAFormToo) {
  const gui::Scoped window(gui::makePart<gui::XbpCrt>({.position = {100, 200}}));
  window->setTitle("Nalog");
  window->create();
  console::Screen& screen = window->screen();
  screen.setColor("W+/B");
  screen.clear(screen.bounds());
  screen.drawFrame({0, 0, 2, 79}, console::kDoubleFrame);
  screen.write(1, 2, "Knjiženje: ĐŠĆČŽ đšćčž");
  const Field& amount = field(0, "9999", window);
  field("note", NIL, window);
  controller = newController(window);
  controller->send("create").asObject()->send("read", 1, false);

  const Window shown = windowOf(window);
  shown.type("42");
  shown.press(Tab, Alt | F4);
  gui::dispatchWaitingEvents();
  screenshot("text_screen_window");
  EXPECT_EQ(amount.variable, 42);
  EXPECT_EQ(amount->getMember("controller"), NIL) << "the window's close slot was taken over";
  const Bounds inside = shown.clientRect();
  EXPECT_EQ(shown.pixel(inside.width - 1, inside.height - 1), 0x0000AAu);
}

TEST_F(Controller, AModalReadEndsOnlyWithValidData) {
  const auto main = openOther();
  const Field& name = field("name");
  const Field& rate = percentage();
  Array closedWith;
  dialog->on(Event::Close, [&](const Value& first, const Value& second, const Value& window) {
    closedWith = {first, second, window};
    controller->send("killRead");
    dialog->hide();
  });

  User user([&](Desktop& desktop) {
    const Window form = desktop.waitFor("Form");
    EXPECT_FALSE(windowOf(main).enabled());
    form.type("250");
    form.close();
    answerBox(desktop, {.title = "Form", .text = kCannotClose});
    waitUntil([&] { return form.enabled() && form.focused() == windowOf(rate.get); });
    form.type("25");
    form.press(Alt | F4);
  });
  controller = newController(NIL);
  controller->send("create", dialog).asObject()->send("read", 2);

  EXPECT_EQ(rate.variable, 25);
  EXPECT_EQ(Value(closedWith), Value(Array{NIL, NIL, dialog}));
  EXPECT_EQ(listener.heard(), kHighTone);
  EXPECT_EQ(name->getMember("controller"), NIL);
  EXPECT_TRUE(main->isEnabled());
  EXPECT_TRUE(main->hasInputFocus());
}

TEST_F(Controller, AMinimisedFormIsCheckedAndStoredBeforeItCloses) {
  const Field& rate = percentage();
  read();
  const auto closeMinimised = [&] {
    dialog->setFrameState(gui::FrameState::Minimized);
    const auto other = openOther();
    gui::dispatchWaitingEvents();
    dialog->post(Event::Close);
    gui::dispatchWaitingEvents();
  };

  enter({"250"});
  {
    const User user = dismissing(kCannotClose);
    closeMinimised();
  }
  EXPECT_EQ(dialog->frameState(), gui::FrameState::Normal);
  enter({Home, Shift | End, "25"});
  closeMinimised();
  EXPECT_EQ(rate.variable, 25);
  EXPECT_EQ(rate->getMember("controller"), NIL);
}

TEST_F(Controller, AButtonReachedFromInvalidDataCannotEndTheRead) {
  const Field& rate = percentage();
  const auto ok = button("U redu");
  ok->on(Event::Activate, [&] { controller->send("killRead"); });
  read();
  enter({"250", Enter});
  EXPECT_TRUE(ok->hasInputFocus());
  {
    const User user = dismissing(kCannotClose);
    click(ok, 2, 2);
  }
  EXPECT_EQ(rate->getMember("controller"), controller);
  EXPECT_TRUE(rate->hasInputFocus());
}

TEST_F(Controller, DestroyGivesEverySlotBackAndLetsGo) {
  const Field& a = field("a");
  const auto ok = button("U redu");
  const Block hosts = block([] {});
  a->setHandler(Event::Keyboard, hosts);
  ok->setHandler(Event::Keyboard, hosts);
  dialog->setHandler(Event::Close, hosts);
  read();
  controller->send("addFocusControl", ok);
  controller->send("addFocusControl", a.get);
  controller->send("addEditControl", a.get);
  EXPECT_EQ(controller->send("getList"), Value(Array{a.get}));
  EXPECT_EQ(a->getMember("keyboard"), NIL);

  controller->send("destroy");
  EXPECT_EQ(a->handler(Event::Keyboard), hosts);
  EXPECT_EQ(ok->handler(Event::Keyboard), hosts);
  EXPECT_EQ(dialog->handler(Event::Close), hosts);
  EXPECT_EQ(dialog->getMember("setDisplayFocus"), NIL);
  EXPECT_EQ(controller.use_count(), 1);
}

TEST_F(Controller, AHandlerMayDestroyTheControllerOrTheWindow) {
  const Field& a = field("a");
  const Field& b = field("b");
  a.setCheck("postBlock", [&] {
    std::exchange(controller, nullptr)->send("destroy");
    return false;
  });
  read();
  enter({Tab, "X"});
  EXPECT_EQ(b->editBuffer(), "X");

  a.setCheck("postBlock", [] { return true; });
  b->on(Event::Keyboard, [&] { dialog->destroy(); });
  controller = newController(dialog);
  windowOf(dialog).press(Esc);
  controller->send("create").asObject()->send("read", 2);
  EXPECT_EQ(controller.use_count(), 1);
}

TEST_F(Controller, MisuseIsARunTimeErrorThatSaysSo) {
  field("a");
  controller = newController(NIL);
  const auto errorOfSending = [&](const char* method, const Value& argument = {}) {
    return errorOf([&] { controller->send(method, argument); });
  };
  EXPECT_THAT(errorOfSending("create"), HasSubstr("no window"));
  EXPECT_THAT(errorOfSending("read"), HasSubstr("no window"));
  controller->send("create", dialog);
  EXPECT_THAT(errorOfSending("read", 0), HasSubstr("no edit control at position 0"));
  EXPECT_THAT(errorOfSending("read", 2), HasSubstr("no edit control at position 2"));
  EXPECT_THAT(errorOfSending("addEditControl"), HasSubstr("no control"));
  EXPECT_THAT(errorOfSending("collect", dialog), HasSubstr("no such public"));
  EXPECT_THAT(errorOf([&] { controller->getMember("aGetList"); }), HasSubstr("no such public"));
  EXPECT_THAT(errorOf([&] { controller->setMember("exitState", 1); }), HasSubstr("read-only"));
}

}  // namespace
}  // namespace kreto::test
