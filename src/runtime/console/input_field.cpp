#include "runtime/console/input_field.h"

#include <algorithm>
#include <utility>

#include "common/arguments.h"
#include "common/scope_exit.h"
#include "common/switches.h"
#include "common/text.h"
#include "runtime/console/keys.h"
#include "runtime/console/screen.h"

namespace kreto::console {
namespace {

using Exit = InputField::Exit;

constexpr std::pair<Key, Exit> kExitKeys[] = {
    {Key::Enter, Exit::Accepted},    {Key::Tab, Exit::Next},
    {Key::Down, Exit::Next},         {Key::Shift | Key::Tab, Exit::Previous},
    {Key::Up, Exit::Previous},       {Key::PageUp, Exit::Finished},
    {Key::PageDown, Exit::Finished}, {Key::Esc, Exit::Abandoned},
};

constexpr std::pair<Key, void (EditBuffer::*)()> kEditingKeys[] = {
    {Key::Left, &EditBuffer::left},
    {Key::Ctrl | Key::Left, &EditBuffer::wordLeft},
    {Key::Ctrl | Key::Right, &EditBuffer::wordRight},
    {Key::Home, &EditBuffer::home},
    {Key::Backspace, &EditBuffer::backspace},
    {Key::Delete, &EditBuffer::deleteCharacter},
    {Key::Ctrl | characterKey('\x7F'), &EditBuffer::deleteWordLeft},
    {controlKey('T'), &EditBuffer::deleteWordRight},
    {controlKey('Y'), &EditBuffer::deleteToEnd},
    {controlKey('U'), &EditBuffer::reset},
};

constexpr int kScoreboardColumn = 60;

/// Shows `notice`, or else the insert indicator, on the top row until a key comes.
Key readKeyUnderScoreboard(std::string_view notice) {
  if (notice.empty() && switches().insertMode) notice = "Ins";
  if (notice.empty() || !switches().scoreboard) return readKey();

  Screen& view = screen();
  const std::string covered = view.save({0, kScoreboardColumn, 0, kColumns - 1});
  const ScopeExit uncover([&] { view.restore(covered); });
  const int row = view.row();
  const int column = view.column();
  view.write(0, kScoreboardColumn, notice);
  view.moveCursor(row, column);
  return readKey();
}

}  // namespace

InputField::InputField(FieldOptions options)
    : variable_(std::move(options.variable)),
      buffer_(variable_, std::move(options.picture)),
      isValid_(std::move(options.isValid)),
      row_(options.row.value_or(screen().row())),
      column_(options.column.value_or(screen().column())),
      colors_(screen().colors()) {
  draw();
}

Exit InputField::edit(Neighbours neighbours) {
  buffer_.setFocus();
  const ScopeExit stopEditing([&] {
    buffer_.killFocus();
    buffer_.reset();
    draw();
  });

  for (std::string_view notice;;) {
    draw();
    const Opt<Exit> exit = handle(readKeyUnderScoreboard(std::exchange(notice, {})));
    const bool leadsNowhere = (exit == Exit::Previous && !neighbours.previous) ||
                              (exit == Exit::Next && !neighbours.next);
    if (!exit || leadsNowhere) continue;
    if (exit == Exit::Abandoned) return *exit;
    if (buffer_.isBadDate()) {
      notice = "Invalid date";
    } else if (store()) {
      return *exit;
    }
    buffer_.home();
  }
}

Opt<Exit> InputField::handle(Key key) {
  for (const auto& [exitKey, exit] : kExitKeys) {
    if (key == exitKey) return exit;
  }
  for (const auto& [editingKey, operation] : kEditingKeys) {
    if (key == editingKey) (buffer_.*operation)();
  }
  if (key == Key::Right) {
    buffer_.right();
    stepPastEnd();
  } else if (key == Key::End) {
    buffer_.end();
    buffer_.setPosition(static_cast<int>(trimRight(buffer_.text()).size()) + 1);
  } else if (key == Key::Insert) {
    switches().insertMode = !switches().insertMode;
  }
  return isPrintable(key) ? type(static_cast<char>(key)) : std::nullopt;
}

Opt<Exit> InputField::type(char character) {
  if (switches().insertMode) {
    buffer_.insert(character);
  } else {
    buffer_.overstrike(character);
  }
  if (buffer_.typedOut() && !switches().confirm) return Exit::Accepted;
  stepPastEnd();
  return std::nullopt;
}

/// Further characters are then refused instead of overwriting the last one.
void InputField::stepPastEnd() {
  if (buffer_.typedOut() && buffer_.type() != Type::Logical) {
    buffer_.setPosition(buffer_.position() + 1);
  }
}

/// A refused value does not stay in the variable.
bool InputField::store() {
  const Value before = variable_();
  buffer_.assign();
  if (!isValid_ || isValid_()) return true;
  variable_(before);
  return false;
}

void InputField::draw() {
  const int length = buffer_.length();
  const size_t scrollWidth = DisplayPicture::parse(buffer_.picture().value_or("")).scrollWidth;
  const int width = scrollWidth > 0 ? std::min(static_cast<int>(scrollWidth), length) : length;
  const int cursor = buffer_.position() - 1;
  scrolled_ = std::clamp(scrolled_, std::min(cursor + 1 - width, cursor), cursor);
  scrolled_ = std::min(scrolled_, length - width);

  const Screen::Batch batch(screen());
  screen().write(row_, column_, buffer_.text().substr(scrolled_, width),
                 buffer_.hasFocus() ? colors_.field : colors_.idleField);
  if (buffer_.hasFocus()) screen().moveCursor(row_, screen().column() - width + cursor - scrolled_);
}

}  // namespace kreto::console
