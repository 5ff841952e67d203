#pragma once

#include "common/field_editor.h"

namespace kreto {

/// Edits a text, a date or a logical: one character for each placeholder of the template, with the
/// template's other characters standing between them. A value of any other type is an empty field.
class CharacterEditor final : public FieldEditor {
 public:
  CharacterEditor(const Value& value, const DisplayPicture& picture);

  std::string text() const override { return text_; }
  void setText(std::string_view text) override { text_ = text; }
  Value value() const override;
  bool isBadDate() const override;
  bool isStop(size_t index) const override;
  bool canStartWith(char c) const override;
  Opt<Typed> type(char c, size_t cursor, bool inserting) override;
  size_t erase(size_t first, size_t last) override;
  void cursorMoved() override { skippedLiterals_.clear(); }

 private:
  /// `c` as the placeholder at `index` takes it; nothing when it does not.
  Opt<char> fit(char c, size_t index) const;
  /// The same for a character that an insertion or a deletion moves.
  Opt<char> fitMoved(char c, size_t from, size_t to) const;

  Opt<Typed> typeSeparator(char c, size_t index);
  void pushRight(size_t index);
  void pullLeft(size_t index);

  /// The characters at the placeholders.
  std::string entered() const;
  std::string editedText() const;
  Date editedDate() const;

  Value original_;
  DisplayPicture picture_;
  std::string text_;
  std::string pattern_;
  /// What the cursor has just jumped over, and the user may still type out of habit.
  std::string skippedLiterals_;
};

}  // namespace kreto
