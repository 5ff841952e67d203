/*
 * Checks where waitForKey takes its keys from: those stuffed by the program, those of the console
 * and those of the windows of the calling thread. Each test sets up one source, sends keys and
 * reads them back. clearTypeAhead has to empty whichever source is in use. A wait of zero shows
 * that nothing is left, as it returns Key::None at once.
 */
#include "runtime/system/keyboard.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "runtime/system/handle.h"
#include "support/console.h"
#include "support/user.h"

namespace kreto::test {
namespace {

constexpr Hundredths kNoWait{0};

constexpr Key kKeys[] = {characterKey('a'),
                         characterKey('Ž'),
                         Key::Enter,
                         Key::Backspace,
                         Key::Shift | Key::Tab,
                         controlKey('Y'),
                         Key::Ctrl | Key::Left,
                         Key::Shift | Key::Home,
                         Key::F10,
                         Key::Alt | Key::F5,
                         Key::Delete,
                         Key::Esc};

// Each key is read before the next is pressed, and the last look makes sure that no press gave a
// second key.
void expectKeysFrom(const Window& window) {
  for (const Key key : kKeys) {
    window.press(key);
    EXPECT_EQ(waitForKey(), key);
  }
  EXPECT_EQ(waitForKey(kNoWait), Key::None);
}

TEST(Keyboard, WaitsAndClearsWithoutOpeningAConsole) {
  FreeConsole();
  // Static, because the callback stays registered after this test has ended.
  static int drops = 0;
  onClearTypeAhead([] { ++drops; });
  stuffKey(Key::Enter);
  stuffKey(Key::F1);
  stuffKey(Key::Esc);
  EXPECT_EQ(waitForKey(), Key::Enter);
  EXPECT_EQ(waitForKey(kNoWait), Key::F1);
  clearTypeAhead();
  EXPECT_EQ(drops, 1);

  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(waitForKey(Hundredths(10)), Key::None);
  // Only the lower bound is checked, as a busy machine may take longer.
  EXPECT_GE(std::chrono::steady_clock::now() - start, Hundredths(10));
  EXPECT_EQ(GetConsoleWindow(), nullptr);
}

TEST(Keyboard, TakesTheKeysOfTheConsole) {
  Console::open();
  expectKeysFrom(Console::window());

  Console::window().type("abc");
  stuffKey(Key::F2);
  // A stuffed key comes before typed ones, even those typed earlier.
  EXPECT_EQ(waitForKey(), Key::F2);
  EXPECT_EQ(waitForKey(), characterKey('a'));
  clearTypeAhead();
  EXPECT_EQ(waitForKey(kNoWait), Key::None);
}

TEST(Keyboard, TakesTheKeysOfTheThreadsWindows) {
  // Created on this thread, because Windows puts a window's messages in the queue of the thread
  // that made it.
  const Owned<HWND, DestroyWindow> handle(CreateWindowW(L"STATIC", L"Prozor", WS_POPUP | WS_VISIBLE,
                                                        0, 0, 200, 100, nullptr, nullptr, nullptr,
                                                        nullptr));
  const Window window(handle.get());
  expectKeysFrom(window);

  window.type("abc");
  clearTypeAhead();
  EXPECT_EQ(waitForKey(kNoWait), Key::None);
}

}  // namespace
}  // namespace kreto::test
