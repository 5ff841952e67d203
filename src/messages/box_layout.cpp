#include "messages/box_layout.h"

#include <algorithm>

#include "common/text.h"

namespace kreto::messages {
namespace {

using gui::Point;
using gui::Size;

constexpr double kLineSpacing = 2;
constexpr double kSideMargins = 20;
constexpr double kTopMargin = 10;
constexpr double kAbovePicture = 8;
constexpr double kPictureButtonPitch = 30;

// In widths of the longest caption.
constexpr double kButtonWidth = 1.5;

// In widths of the picture.
constexpr double kPictureLeft = 0.25;
constexpr double kPictureColumn = 1.5;
constexpr double kTextLeft = 1.75;

// In height measures of the button row.
constexpr double kRowBottom = 0.5;
constexpr double kRowBand = 2;
constexpr double kTextBottom = 2.25;

Size blockOf(const std::vector<Size>& lines) {
  Size block;
  for (const Size line : lines) {
    block.width = std::max(block.width, line.width);
    block.height += line.height + kLineSpacing;
  }
  return block;
}

}  // namespace

std::vector<std::string> boxLines(std::string_view text) {
  std::vector<std::string> lines = split(text, ";");
  if (isBlank(lines.back())) lines.pop_back();
  std::ranges::replace_if(lines, isBlank, std::string(" "));
  return lines;
}

BoxLayout::BoxLayout(BoxContent content, const ButtonRules& rules)
    : content_(std::move(content)),
      rules_(rules),
      text_(blockOf(content_.lines)),
      picture_(content_.picture.value_or(Size())),
      buttonWidth_(kButtonWidth * content_.caption.width),
      rowHeight_(rules.captionHeights * content_.caption.height),
      gap_(buttonWidth_ / content_.captionLength),
      rowWidth_(content_.buttons.size() * (buttonWidth_ + gap_)) {}

Size BoxLayout::wantedArea() const {
  return {std::max(rowWidth_, text_.width) + kSideMargins + kPictureColumn * picture_.width,
          text_.height + kRowBand * rowHeight_ + kTopMargin};
}

Size BoxLayout::visibleText(Size area) const {
  const double width = std::ceil(area.width - kSideMargins - kPictureColumn * picture_.width);
  const double height = std::ceil(area.height - kRowBand * rowHeight_ - kTopMargin);
  return {std::min(text_.width, width), std::min(text_.height, height)};
}

std::vector<Point> BoxLayout::lines(Size area) const {
  const Size block = visibleText(area);
  const double left = content_.picture ? kTextLeft * picture_.width : gui::centered(block, area).x;
  double above = block.height;
  std::vector<Point> starts;
  for (const Size line : content_.lines) {
    above -= line.height + kLineSpacing;
    if (above < 0) break;
    const double indent = content_.picture ? 0 : std::max(0.0, (block.width - line.width) / 2);
    starts.push_back({left + indent, kTextBottom * rowHeight_ + above});
  }
  return starts;
}

Point BoxLayout::picture(Size area) const {
  return {kPictureLeft * picture_.width, area.height - picture_.height - kAbovePicture};
}

double BoxLayout::rowStart(Size area) const {
  const Size row{rowWidth_, rowHeight_};
  if (!content_.picture) return gui::centered(row, area).x + gap_ / 2;
  const Size block = visibleText(area);
  if (rowWidth_ >= block.width) return kTextLeft * picture_.width;
  return gui::centered(row, block).x + kPictureColumn * picture_.width + gap_ / 2;
}

std::vector<ButtonPlace> BoxLayout::buttons(Size area) const {
  const Size textButton{buttonWidth_, rules_.height.value_or(rowHeight_)};
  Point next{rowStart(area), kRowBottom * rowHeight_ - rules_.drop};
  std::vector<ButtonPlace> places;
  for (const ButtonKind kind : content_.buttons) {
    const bool isText = kind == ButtonKind::Text;
    places.push_back({next, isText ? textButton : rules_.pictureButton});
    next.x += (isText ? buttonWidth_ : kPictureButtonPitch) + gap_;
  }
  return places;
}

}  // namespace kreto::messages
