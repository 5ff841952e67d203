/*
 * Follows the pointer numbers of a window and three parts through the calls that change them, then
 * checks the real cursor and the mouse capture of the application window.
 */
#include <gtest/gtest.h>
#include <kreto/gui.h>
#include <kreto/kreto.h>
#include <windows.h>

namespace kreto::test {
namespace {

using namespace gui;

TEST(Pointers, ReachThePartsOfAWindowAndHoldTheMouse) {
  const auto main = makeDialog("Glavni", {300, 200});
  main->create();
  main->show();
  setAppWindow(main);
  const auto inArea = main->drawingArea()->add<XbpStatic>({}, {50, 50});
  const auto onFrame = main->add<XbpStatic>({}, {10, 10});
  const auto belowUncreated = onFrame->add<XbpStatic>({}, {5, 5});
  inArea->create();
  const auto numbers = [&] {
    return std::vector{main->pointer().number, inArea->pointer().number, onFrame->pointer().number,
                       belowUncreated->pointer().number};
  };

  SHOWBUSY();
  // The order is main, inArea, onFrame, belowUncreated. onFrame was added after main's creation
  // and never created itself: SHOWBUSY passes it over, SHOWCURSORON reaches it, and its child
  // stays at 0 throughout.
  EXPECT_EQ(numbers(), (std::vector{3, 3, 0, 0}));
  SHOWCURSORON();
  EXPECT_EQ(numbers(), (std::vector{3, 3, 3, 0}));
  SHOWDONE(inArea);
  EXPECT_EQ(numbers(), (std::vector{3, 0, 3, 0}));
  SHOWCURSOROFF(main);
  EXPECT_EQ(numbers(), (std::vector{1, 1, 1, 0}));

  CURSORKRETO(NIL, 61);
  EXPECT_EQ(GetCursor(), LoadCursorW(GetModuleHandleW(L"KRETO.DLL"), MAKEINTRESOURCEW(61)));
  CURSORNEW();
  EXPECT_EQ(main->pointer(), Pointer::clickable());
  EXPECT_EQ(reinterpret_cast<std::intptr_t>(GetCapture()), main->getHWND());
  CURSORARROW();
  EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
}  // namespace kreto::test
