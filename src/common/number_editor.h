#pragma once

#include <algorithm>

#include "common/field_editor.h"
#include "common/number_template.h"

namespace kreto {

/// Edits a number as a calculator does: whole digits go in at the decimal point and push the others
/// to the left, so the text is a well-formed number after every key.
class NumberEditor final : public FieldEditor {
 public:
  NumberEditor(Number number, const DisplayPicture& picture);

  std::string text() const override { return text_; }
  void setText(std::string_view text) override;
  Value value() const override { return digits_.number(); }
  bool isStop(size_t index) const override;
  bool canStartWith(char c) const override;
  Opt<Typed> type(char c, size_t cursor, bool inserting) override;
  size_t erase(size_t first, size_t last) override;
  void cursorMoved() override { wholePartClosed_ = false; }

  /// Drops leading zeros, and gives the cursor for the first decimal. A number without decimals
  /// takes no more digits until the cursor moves.
  size_t closeWholePart();

  /// A number written for people, such as "1,234.50", without its thousands separators.
  std::string ungrouped(std::string_view written) const;

 private:
  Opt<Typed> typeSign(bool negative, size_t place);
  Opt<Typed> typeWhole(char digit, size_t place, bool inserting);
  Opt<Typed> typeFraction(char digit, size_t place, bool inserting);

  /// Takes over `digits` if they fit.
  bool show(const NumberDigits& digits);
  /// How many whole digits stand at `place` or to the right of it.
  size_t wholeDigitsFrom(size_t place) const;
  /// The place that has `count` whole digits at it or to the right of it.
  size_t placeBefore(size_t count) const;

  // A place is an index into the template. A left-aligned text is the template moved by `shift`.
  size_t shift() const;
  size_t placeAt(size_t cursor) const { return std::min(cursor + shift(), text_.size()); }
  size_t cursorAt(size_t place) const { return place - std::min(place, shift()); }

  DisplayPicture picture_;
  NumberTemplate template_;
  NumberDigits digits_;
  std::string text_;
  bool showsStars_ = false;
  bool wholePartClosed_ = false;
};

}  // namespace kreto
