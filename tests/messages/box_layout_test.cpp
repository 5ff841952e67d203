/*
 * Checks the arithmetic behind the boxes without opening a window. A text is cut into lines, and
 * the sizes of lines, picture and captions are turned into places. A layout is first asked for the
 * area it wants, and that area is then passed back in to get the places. Heights count from the
 * lower edge, so the first line has the greatest y.
 */
#include "messages/box_layout.h"

#include <gmock/gmock.h>

namespace kreto::messages {
namespace {

using gui::Point;
using gui::Size;
using testing::ElementsAre;
using enum ButtonKind;

// Blanks inside a part are kept, and an empty part becomes a line with one blank. What follows the
// last semicolon is dropped if it is blank, so "a;;" gives two lines, not three. A text of nothing
// but white space gives no lines.
TEST(BoxLayout, TextIsCutAtSemicolons) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"", {}},
      {" \t", {}},
      {"a; b ", {"a", " b "}},
      {";a;;\t;b", {" ", "a", " ", " ", "b"}},
      {"a; \r\n", {"a"}},
      {"a;;", {"a", " "}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(boxLines(text), lines) << text;
}

TEST(BoxLayout, WithoutAPictureAllIsCentred) {
  const BoxLayout layout({.lines = {{150, 16}, {150, 16}, {101, 16}},
                          .buttons = {Text, Text, Text},
                          .caption = {24, 14},
                          .captionLength = 4},
                         kMessageButtons);
  const Size area = layout.wantedArea();
  EXPECT_EQ(area, (Size{170, 120}));
  // The widest line, 150, leaves 10 on either side of 170, and the line of 101 starts at (170 -
  // 101) / 2 = 34.5. Lines are 16 high and 18 apart.
  EXPECT_THAT(layout.lines(area), ElementsAre(Point{10, 99}, Point{10, 81}, Point{34.5, 63}));
  // A caption 24 wide gives a button of 36, and the next one starts 45 further on, which leaves a
  // gap of 9.
  EXPECT_THAT(layout.buttons(area),
              ElementsAre(ButtonPlace{{21.5, 9}, {36, 40}}, ButtonPlace{{66.5, 9}, {36, 40}},
                          ButtonPlace{{111.5, 9}, {36, 40}}));
}

TEST(BoxLayout, AWideRowStartsUnderTheTextAndPictureButtonsAreNarrow) {
  const BoxLayout layout({.lines = {{40, 16}},
                          .picture = Size{32, 32},
                          .buttons = {Picture, Text},
                          .caption = {48, 14},
                          .captionLength = 8},
                         kMessageButtons);
  const Size area = layout.wantedArea();
  EXPECT_EQ(area, (Size{162 + 20 + 48, 84}));
  // The row starts at 56, where the text beside a picture starts. The picture button is 36 wide
  // despite the caption of 48, which makes the text button 72 wide.
  EXPECT_THAT(layout.buttons(area),
              ElementsAre(ButtonPlace{{56, 9}, {36, 40}}, ButtonPlace{{95, 9}, {72, 40}}));
}

TEST(BoxLayout, TheServiceBoxAlignsLeftAndHasTallButtons) {
  const BoxLayout layout({.lines = {{440, 15}, {440, 15}, {448, 15}, {8, 15}, {448, 15}, {448, 15}},
                          .picture = Size{32, 32},
                          .buttons = {Text, Text},
                          .caption = {84, 16},
                          .captionLength = 14},
                         kServiceButtons);
  const Size area = layout.wantedArea();
  EXPECT_EQ(area, (Size{516, 208}));
  // The fourth line is just 8 wide and still starts at 56, so nothing is centred here. The picture
  // takes 8 to 40, which leaves 16 before the text. Lines are 17 apart: 15 of height and 2
  // between.
  EXPECT_THAT(layout.lines(area), ElementsAre(Point{56, 193}, Point{56, 176}, Point{56, 159},
                                              Point{56, 142}, Point{56, 125}, Point{56, 108}));
  EXPECT_EQ(layout.picture(area), (Point{8, 168}));
  // The caption of 84 by 16 gives a button of 126 by 48, and the gap is again 9: 141.5 + 126 + 9 =
  // 276.5.
  EXPECT_THAT(layout.buttons(area), ElementsAre(ButtonPlace{{141.5, 24}, {126, 48}},
                                                ButtonPlace{{276.5, 24}, {126, 48}}));
}

}  // namespace
}  // namespace kreto::messages
