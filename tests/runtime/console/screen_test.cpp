#include <gmock/gmock.h>
#include <kreto/console.h>
#include <windows.h>

#include <atomic>
#include <climits>

#include "common/switches.h"
#include "support/console.h"
#include "support/user.h"
#include "support/values.h"

namespace kreto::test {
namespace {

using namespace console;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Colors, AreReadFromAColourString) {
  const std::tuple<const char*, int, int> cases[] = {
      {"", 0x07, 0x70},       {"W+/R", 0x4F, 0x74},      {"BG+", 0x0B, 0x30},
      {" /w", 0x70, 0x07},    {"W+*/B,r/r", 0x1F, 0x44}, {"N*/W", 0x70, 0x07},
      {"BG+/R+", 0xCB, 0x34}, {"gr+/rb,", 0x5E, 0x65},
  };
  for (const auto& [colors, text, field] : cases) {
    EXPECT_EQ(Colors::parse(colors).text, text) << colors;
    EXPECT_EQ(Colors::parse(colors).field, field) << colors;
  }
}

TEST(Screen, OpensAConsoleAndShowsLettersBesideFrames) {
  FreeConsole();
  screen().setColor("W+/B");
  screen().drawFrame({1, 2, 3, 8}, kDoubleFrame);
  screen().write(2, 3, "\xC8đšćŽ");

  Console::expect(1, 2, L"╔═════╗");
  Console::expect(2, 2, L"║ČđšćŽ║");
  Console::expect(3, 2, L"╚═════╝");
  EXPECT_EQ(Console::color(2, 3), 0x1F);
  EXPECT_EQ(Console::cursor(), (Console::Cursor{2, 8, 25}));
}

TEST(Screen, ClipsWhatLiesOutside) {
  Console::open();
  screen().write(0, -2, "levo");
  screen().write(0, 78, "desno");
  screen().drawFrame({23, 78, 30, 90}, kSingleFrame);
  Console::expect(0, 0, L"vo" + std::wstring(76, ' ') + L"de");
  Console::expect(1, 0, L"   ");
  Console::expect(23, 78, L"┌─");
  Console::expect(24, 78, L"│ ");

  const auto before = Console::cells();
  for (const int n : {INT_MIN, -1000, 1000, INT_MAX}) {
    screen().write(n, 0, "x");
    screen().write(0, n, "x");
    screen().writeSymbol(n, n, kFullBlock, n);
    screen().clear({n, n, n, n});
    screen().restore(screen().save({n, n, n, n}));
  }
  screen().drawFrame({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, kSingleFrame);
  EXPECT_EQ(Console::cells(), before);
}

TEST(Screen, RestoresEveryRowOfATallWindowWithWhatWasPrintedPastIt) {
  Console::open(30);
  screen().write(29, 0, "dno");
  const HANDLE output = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
  DWORD written;
  ASSERT_TRUE(WriteConsoleOutputCharacterW(output, L"mimo", 4, {0, 5}, &written));
  const auto before = Console::cells();
  {
    const ScreenScope scope;
    screen().setColor("W/R");
    screen().clear(screen().bounds());
    EXPECT_EQ(Console::color(29, 79), 0x47);
  }
  EXPECT_EQ(Console::cells(), before);
  EXPECT_EQ(screen().color(), "");

  const std::string saved = screen().save();
  for (const std::string& damaged : {std::string("x"), saved.substr(1), saved + "x"}) {
    EXPECT_THAT(errorOf([&] { screen().restore(damaged); }), HasSubstr("no saved screen"));
  }
}

class RecordingDisplay : public Display {
 public:
  explicit RecordingDisplay(std::vector<Region>& shown) : shown_(shown) {}

  CellGrid read() override { return {kRows, kColumns}; }
  void show(const CellGrid&, const Region& changed) override { shown_.push_back(changed); }
  void setCursorShape(CursorShape) override {}
  void moveCursor(int, int) override {}

 private:
  std::vector<Region>& shown_;
};

TEST(Screen, HandsItsDisplayOnlyWhatChanged) {
  std::vector<Region> shown;
  Screen recorded(std::make_unique<RecordingDisplay>(shown));
  recorded.write(3, 10, "1000");
  recorded.write(3, 10, "1000");
  {
    const Screen::Batch batch(recorded);
    recorded.write(3, 10, "1001");
    recorded.write(4, 12, "x");
  }
  EXPECT_THAT(shown, ElementsAre(Region{3, 10, 3, 13}, Region{3, 12, 4, 13}));
}

// Windows asks the newest handler first, on a thread of its own, and ends the program after the
// oldest.
std::atomic<HANDLE> askingThread;
std::atomic<bool> reachedTheEnd;

BOOL WINAPI noteThread(DWORD) {
  askingThread = OpenThread(SYNCHRONIZE, FALSE, GetCurrentThreadId());
  return FALSE;
}

BOOL WINAPI standInForTheEnd(DWORD) { return reachedTheEnd = true; }

TEST(Screen, TheCancelKeyInterruptsOnlyWhileItIsSwitchedOn) {
  Console::open();
  SetConsoleCtrlHandler(standInForTheEnd, TRUE);
  screen();
  SetConsoleCtrlHandler(noteThread, TRUE);
  for (const bool on : {false, true}) {
    switches().cancelKey = on;
    Console::window().press(controlKey('C'));
    waitUntil([] { return WaitForSingleObject(askingThread, 0) == WAIT_OBJECT_0; });
    CloseHandle(askingThread.exchange(nullptr));
    EXPECT_EQ(reachedTheEnd, on);
  }
}

}  // namespace
}  // namespace kreto::test
