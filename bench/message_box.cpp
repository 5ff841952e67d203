/*
 * Checks the alert box for speed and for leaks. The speed row lets a second thread watch for the
 * box, note when it is ready and close it, since the call that shows it blocks. The leak row
 * counts the process's objects after one box and again after 500.
 */
#include <kreto/gui.h>
#include <kreto/kreto.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "bench/bench.h"
#include "support/desktop.h"

namespace kreto::bench {
namespace {

using Clock = std::chrono::steady_clock;

// A part with a non-empty update region still waits to be painted, so the box and all its children
// must have none.
bool isPainted(const test::Window& box) {
  auto parts = box.children();
  parts.push_back(box);
  return std::ranges::none_of(parts, [](const test::Window& part) {
    return GetUpdateRect(static_cast<HWND>(part.handle()), nullptr, FALSE);
  });
}

/// From the call until the box is painted and takes messages.
double secondsToVisible(const Work& showBox) {
  const test::Desktop expectingBoxes;
  Clock::time_point visible;
  std::thread watcher([&] {
    HWND box;
    while (!IsWindowVisible(box = FindWindowW(nullptr, L"Bench"))) Sleep(1);
    do {
      // SendMessage to another thread's window returns only once that thread handles messages,
      // which proves that the box responds.
      SendMessageW(box, WM_NULL, 0, 0);
    } while (!isPainted(test::Window(box)));
    visible = Clock::now();
    // Posted after the time is taken, so closing is not counted. It also ends the blocking showBox
    // call.
    PostMessageW(box, WM_CLOSE, 0, 0);
  });
  const auto start = Clock::now();
  showBox();
  // The join must come before `visible` is read, as the other thread writes it.
  watcher.join();
  return std::chrono::duration<double>(visible - start).count();
}

void showCommonBox() {
  ALERTBOX(NIL, "Prvi red;Drugi red", Array{"Da", "Ne", "Kraj"}, 12, "Bench");
}

void showSystemBox() {
  MessageBoxW(nullptr, L"Prvi red\r\nDrugi red", L"Bench", MB_YESNOCANCEL | MB_ICONQUESTION);
}

const Row speed("ALERTBOX until visible / system box", 2, [] {
  return bestOfTimed(
      25, [] { return secondsToVisible(showCommonBox); },
      [] { return secondsToVisible(showSystemBox); });
});

/// Windows, drawing objects and handles. Wine does not count them, so every number is tried.
BOOL CALLBACK countWindow(HWND, LPARAM counter) { return ++*reinterpret_cast<int*>(counter); }

double objectsInUse() {
  int count = 0;
  EnumThreadWindows(GetCurrentThreadId(), countWindow, reinterpret_cast<LPARAM>(&count));
  for (std::uintptr_t number = 1; number <= 0xFFFF; ++number) {
    DWORD flags;
    count += GetObjectType(reinterpret_cast<HGDIOBJ>(number)) != 0;
    // Windows ignores the two lowest bits of a handle, so trying every number would count one
    // handle four times.
    count += number % 4 == 0 && GetHandleInformation(reinterpret_cast<HANDLE>(number), &flags);
  }
  return count;
}

const Row leaks("objects after 500 boxes / after the first", 1, [] {
  const auto closer = gui::makeDialog("Closer", {});
  closer->on(gui::Event::User,
             [] { memvar::get<gui::Part>("oDlg_AlertBox")->post(gui::Event::Close); });
  const auto showAndClose = [&] {
    // Posted before the call, because ALERTBOX blocks: the event waits until the box handles
    // events, and its handler then closes the box.
    closer->post(gui::Event::User);
    ALERTBOX(NIL, "Prvi red;Drugi red", NIL, NIL, NIL, "G1", "R", NIL, 1, 11014);
  };
  // What the first box creates once and keeps belongs to the baseline. With a limit of 1, a single
  // object more misses: 201 / 200 is 1.005.
  showAndClose();
  const double afterFirst = objectsInUse();
  for (int i = 1; i < 500; ++i) showAndClose();
  return Measurement{.ours = objectsInUse(), .rival = afterFirst, .unit = "objects"};
});

}  // namespace
}  // namespace kreto::bench
