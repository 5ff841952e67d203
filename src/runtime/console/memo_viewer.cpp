#include "runtime/console/memo_viewer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/text.h"
#include "runtime/console/keys.h"
#include "runtime/console/screen.h"

namespace kreto::console {
namespace {

constexpr size_t kTabWidth = 8;
constexpr char kEndOfFileMark = '\x1A';

std::string expandTabs(std::string_view line) {
  std::string expanded;
  for (const char c : line) {
    expanded.append(c == '\t' ? kTabWidth - expanded.size() % kTabWidth : 1, c == '\t' ? ' ' : c);
  }
  return expanded;
}

std::vector<std::string> wrap(std::string_view text, size_t lineLength) {
  if (text.ends_with(kEndOfFileMark)) text.remove_suffix(1);
  std::string plain = replaceAll(replaceAll(text, kCrLf, "\n"), "\r", "\n");
  if (plain.ends_with('\n')) plain.pop_back();

  std::vector<std::string> lines;
  for (const std::string& paragraph : split(plain, "\n")) {
    const std::string expanded = expandTabs(paragraph);
    for (size_t start = 0; start == 0 || start < expanded.size(); start += lineLength) {
      lines.push_back(expanded.substr(start, lineLength));
    }
  }
  return lines;
}

class Viewer {
 public:
  Viewer(std::vector<std::string> lines, const Region& region)
      : lines_(std::move(lines)), region_(region) {
    const size_t longest = std::ranges::max(lines_, {}, &std::string::size).size();
    lastTop_ = std::max(static_cast<int>(lines_.size()) - region.height(), 0);
    lastLeft_ = std::max(static_cast<int>(longest) - region.width(), 0);
  }

  void draw() const {
    const Screen::Batch batch(screen());
    for (int row = 0; row < region_.height(); ++row) {
      std::string_view line;
      if (top_ + row < std::ssize(lines_)) line = lines_[top_ + row];
      line.remove_prefix(std::min<size_t>(left_, line.size()));
      screen().write(region_.top + row, region_.left, padRight(line, region_.width()));
    }
    screen().moveCursor(region_.top, region_.left);
  }

  void scroll(Key key) {
    struct Move {
      Key key;
      int rows;
      int columns;
    };
    const Move moves[] = {
        {Key::Up, -1, 0},
        {Key::Down, 1, 0},
        {Key::Left, 0, -1},
        {Key::Right, 0, 1},
        {Key::PageUp, -region_.height(), 0},
        {Key::PageDown, region_.height(), 0},
        {Key::Home, 0, -lastLeft_},
        {Key::End, 0, lastLeft_},
        {Key::Ctrl | Key::Home, -lastTop_, 0},
        {Key::Ctrl | Key::End, lastTop_, 0},
    };
    const Move* move = std::ranges::find(moves, key, &Move::key);
    if (move == std::end(moves)) return;
    top_ = std::clamp(top_ + move->rows, 0, lastTop_);
    left_ = std::clamp(left_ + move->columns, 0, lastLeft_);
  }

 private:
  std::vector<std::string> lines_;
  Region region_;
  int top_ = 0;
  int left_ = 0;
  int lastTop_;
  int lastLeft_;
};

}  // namespace

void viewMemo(std::string_view text, const Region& region, size_t lineLength) {
  Viewer viewer(wrap(text, std::max<size_t>(lineLength, 1)),
                screen().bounds().intersection(region));
  for (Key key = Key::None; key != Key::Esc; key = readKey()) {
    viewer.scroll(key);
    viewer.draw();
  }
}

}  // namespace kreto::console
