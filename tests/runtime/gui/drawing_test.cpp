#include <thread>

#include "tests/runtime/gui/form.h"

namespace kreto::test {
namespace {

using namespace gui;

Size extentOf(const char* text, const char* font) {
  const auto space = appDesktop()->lockPS();
  space->setFont(FontStyle::parse(font));
  return space->textBox(text).size();
}

TEST(Font, CompoundNamesAreReadAndWritten) {
  const std::pair<const char*, const char*> cases[] = {
      {"11.Archivo Narrow", "11.Archivo Narrow"},
      {"10.Arial underscore ITALIC Bold", "10.Arial Bold Italic Underscore"},
      {"8.Arial.Bold", "8.Arial Bold"},
      {"10.5.Arial", "10.5.Arial"},
      {"Arial", "0.Arial"},
      {"", "0."},
  };
  for (const auto& [given, written] : cases) EXPECT_EQ(FontStyle::parse(given).fullName(), written);
}

TEST(Font, AMissingFamilyFallsBackToOneOfItsKind) {
  for (const char* fixed : {"11.Consolas", "10.Courier Bold", "8.Lucida Console"}) {
    EXPECT_EQ(extentOf("iiiiđšćčž", fixed), extentOf("WWWWĐŠĆČŽ", fixed)) << fixed;
  }
  EXPECT_LT(extentOf("iiii", "8.Helv").width, extentOf("WWWW", "8.Helv").width);
  const char* line = "Operacija je uspešno završena";
  EXPECT_LT(extentOf(line, "14.Archivo Narrow").width, 0.9 * extentOf(line, "14.Helv").width);
}

TEST_F(Form, ARecordedDrawingShowsOnlyWhenReplayed) {
  const auto area = dialog->drawingArea();
  dialog->show();
  const auto space = area->lockPS();
  const int drawing = space->record([&] {
    space->setColor(Color::Pink);
    space->fillBox({1, 1}, {10, 5});
  });
  const Window window = windowOf(area);
  const int bottom = window.rect().height - 1;
  const auto isPink = [&](int x, int y) { return window.pixel(x, bottom - y) == 0xFF00FF; };
  EXPECT_FALSE(isPink(1, 1));

  space->setColor(Color::Green);
  space->replay(drawing);
  waitUntil([&] { return isPink(1, 1); });
  EXPECT_TRUE(isPink(10, 5));
  EXPECT_FALSE(isPink(0, 1) || isPink(1, 0) || isPink(11, 5) || isPink(10, 6));
}

TEST(PresSpace, AnotherThreadMayDrawWhileTheWindowIsDestroyed) {
  for (int round = 0; round < 30; ++round) {
    const auto dialog = makeDialog("Drawn on", {200, 100});
    dialog->create();
    dialog->show();
    std::atomic<int> strokes = 0;
    const std::jthread painter([&, space = dialog->drawingArea()->lockPS()](std::stop_token stop) {
      for (; !stop.stop_requested(); ++strokes) {
        space->fillBox({0, 0}, {50, 50});
        setAppFocus(dialog);
        std::this_thread::yield();
      }
    });
    while (strokes == 0) std::this_thread::yield();
    dialog->destroy();
    EXPECT_FALSE(dialog->drawingArea()->isCreated());
  }
}

TEST(Image, WhatCannotBeLoadedIsEmpty) {
  EXPECT_EQ(loadBitmap(kHostProgram, 7)->size(), (Size{16, 19}));
  EXPECT_EQ(loadBitmap(kHostProgram, 7 + 0x10000)->size(), Size());
  EXPECT_EQ(loadBitmap("NEMA.DLL", 7)->size(), Size());
  EXPECT_EQ(loadIcon(Icon{3333})->size(), Size());
  for (const int code : {11, 12, 13, 14, 18, 19, 20, 21, 22}) {
    EXPECT_EQ(loadIcon(Icon{code})->size(), (Size{32, 32})) << code;
  }
}

}  // namespace
}  // namespace kreto::test
