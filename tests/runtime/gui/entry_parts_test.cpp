// The parts that entry forms are made of: marking, clipboard, pop-up menu, tab pages, frame states.

#include "tests/runtime/gui/form.h"

namespace kreto::gui {
namespace {

using EntryParts = test::Form;

TEST_F(EntryParts, AMarkingKeepsItsDirectionAndStaysWithinTheText) {
  const auto name = edit();
  name->setText("Čačak");
  // The marking runs backwards from 5 to 2 and must come back in that order. Positions count from
  // 1 and the later one is exclusive, so the copy takes letters 2 to 4 of "Čačak", which are
  // "ača".
  name->setMarked({5, 2});
  EXPECT_EQ(name->send("queryMarked"), Value(Array{5, 2}));
  name->setFirstChar(3);
  name->copyMarked();
  EXPECT_EQ(XbpClipboard().text(), "ača");

  // Both ends are brought into the text: -3 becomes 1, and 99 becomes 6, one past the last of the
  // five letters.
  name->send("setMarked", Array{-3, 99});
  EXPECT_EQ(name->queryMarked(), (Marking{1, 6}));
}

TEST_F(EntryParts, AMenuGivesTheNumberOfTheChosenItem) {
  XbpMenu menu;
  menu.addItem("~Prvo", false);
  menu.addItem("");
  menu.addItem("~Drugo");
  dialog->show();
  const test::Window window = test::windowOf(dialog);

  // The key has to be waiting beforehand, because popUp returns only once the menu has its answer.
  // The item with the empty caption counts too, which makes "Drugo" number 3.
  window.press(characterKey('d'));
  EXPECT_EQ(menu.popUp(*dialog, {20, 200}), 3);
  window.press(Key::Esc);
  EXPECT_EQ(menu.popUp(*dialog, {20, 200}), std::nullopt);
}

TEST_F(EntryParts, OnlyThePageInFrontShowsItsChildren) {
  std::vector<Part> labels;
  for (const char* caption : {"Opšte", "Računi"}) {
    const auto page = dialog->drawingArea()->add<XbpTabpage>({10, 150}, {280, 200});
    page->setCaption(caption);
    // Captured by reference, since a shared pointer held in the page's own handler would keep the
    // page alive.
    page->on(Event::TabActivate, [&page = *page] { page.toFront(); });
    page->create();
    labels.push_back(page->add<XbpStatic>({20, 100}, {200, 20}));
    labels.back()->setText(caption);
    labels.back()->create();
  }
  dialog->show();
  EXPECT_TRUE(labels[0]->isVisible());
  EXPECT_FALSE(labels[1]->isVisible());

  test::windowOf(labels[1]->parent()).click(150, 12);
  dispatchWaitingEvents();
  test::screenshot("tab_pages");
  EXPECT_FALSE(labels[0]->isVisible());
  EXPECT_TRUE(labels[1]->isVisible());
}

TEST_F(EntryParts, AFrameTellsTheStateThatWasSet) {
  dialog->show();
  for (const auto state : {FrameState::Minimized, FrameState::Normal, FrameState::Maximized}) {
    dialog->setFrameState(state);
    EXPECT_EQ(dialog->frameState(), state);
  }
}

}  // namespace
}  // namespace kreto::gui
