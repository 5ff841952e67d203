#include "common/edit_buffer.h"

#include <algorithm>

#include "common/arguments.h"
#include "common/character_editor.h"
#include "common/number_editor.h"
#include "common/text.h"

namespace kreto {
namespace {

std::unique_ptr<FieldEditor> makeEditor(const Value& value, const DisplayPicture& picture) {
  if (value.isNumber()) return std::make_unique<NumberEditor>(value.asNumber(), picture);
  return std::make_unique<CharacterEditor>(value, picture);
}

}  // namespace

EditBuffer::EditBuffer(Block variable, Opt<std::string> picture)
    : variable_(std::move(variable)), picture_(std::move(picture)) {
  reset();
}

void EditBuffer::setFocus() {
  reset();
  hasFocus_ = true;
}

void EditBuffer::reset() {
  reload();
  home();
  clearsOnTyping_ =
      loaded_.isNumber() || DisplayPicture::parse(picture_.value_or("")).clearOnTyping;
}

void EditBuffer::reload() {
  Value value = variable_();
  editor_ = makeEditor(value, DisplayPicture::parse(picture_.value_or("")));
  loaded_ = std::move(value);
  loadedText_ = text();
  edited_ = false;
  cursor_ = indexOf(position());
}

void EditBuffer::assign() const { variable_(value()); }

Value EditBuffer::value() const { return edited_ ? editor_->value() : loaded_; }

void EditBuffer::setPicture(Opt<std::string> picture) {
  picture_ = std::move(picture);
  reload();
}

void EditBuffer::setText(std::string_view newText) {
  const std::string fitted = padRight(newText, text().size());
  if (fitted != text()) editor_->setText(fitted);
  noteChange();
}

void EditBuffer::setPosition(int position) {
  if (indexOf(position) == cursor_) return;
  cursor_ = indexOf(position);
  editor_->cursorMoved();
}

void EditBuffer::clearIfPending() {
  if (clearsOnTyping_) erase(1, length() + 1);
}

void EditBuffer::insertText(std::string_view pasted) {
  const auto* number = dynamic_cast<const NumberEditor*>(editor_.get());
  for (const char c : number ? number->ungrouped(pasted) : std::string(pasted)) {
    insert(c);
    if (typedOut_) break;
  }
}

void EditBuffer::backspace() {
  erase(static_cast<int>(stopBefore(cursor_).value_or(0)) + 1, position());
}

void EditBuffer::deleteWordLeft() { erase(static_cast<int>(previousWord()) + 1, position()); }

void EditBuffer::deleteWordRight() { erase(position(), static_cast<int>(nextWord()) + 1); }

void EditBuffer::erase(int first, int last) {
  const size_t from = indexOf(first);
  const size_t to = indexOf(last);
  moveTo(from < to ? editor_->erase(from, to) : cursor_);
  noteChange();
}

void EditBuffer::left() {
  const Opt<size_t> previous = stopBefore(cursor_);
  moveTo(previous.value_or(cursor_));
  typedOut_ = !previous;
}

void EditBuffer::right() {
  const size_t next = editor_->stopFrom(cursor_ + 1);
  const bool canMove = next > cursor_ && editor_->isStop(next);
  moveTo(canMove ? next : cursor_);
  typedOut_ = !canMove;
}

void EditBuffer::wordRight() {
  const size_t next = editor_->stopFrom(nextWord());
  moveTo(editor_->isStop(next) ? next : cursor_);
}

void EditBuffer::end() { moveTo(stopBefore(text().size()).value_or(0)); }

void EditBuffer::toDecimals() {
  auto* number = dynamic_cast<NumberEditor*>(editor_.get());
  if (!number) return;
  moveTo(cursor_);
  cursor_ = number->closeWholePart();
}

void EditBuffer::typeCharacter(char c, bool inserting) {
  typedOut_ = false;
  if (clearsOnTyping_ && !editor_->canStartWith(c)) return;
  clearIfPending();
  if (const auto typed = editor_->type(c, cursor_, inserting)) {
    cursor_ = typed->cursor;
    typedOut_ = typed->atEnd;
  }
  noteChange();
}

void EditBuffer::noteChange() { edited_ = edited_ || text() != loadedText_; }

void EditBuffer::moveTo(size_t index) {
  cursor_ = index;
  clearsOnTyping_ = false;
  typedOut_ = false;
  editor_->cursorMoved();
}

size_t EditBuffer::indexOf(int position) const {
  return static_cast<size_t>(std::clamp(position, 1, length() + 1) - 1);
}

Opt<size_t> EditBuffer::stopBefore(size_t index) const {
  while (index-- > 0) {
    if (editor_->isStop(index)) return index;
  }
  return std::nullopt;
}

size_t EditBuffer::previousWord() const {
  const std::string shown = text();
  size_t index = cursor_;
  while (index > 0 && shown[index - 1] == ' ') --index;
  while (index > 0 && shown[index - 1] != ' ') --index;
  return index;
}

size_t EditBuffer::nextWord() const {
  const std::string shown = text();
  return std::min(shown.find_first_not_of(' ', shown.find(' ', cursor_)), shown.size());
}

}  // namespace kreto
