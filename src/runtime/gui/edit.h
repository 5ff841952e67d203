#pragma once

#include <algorithm>

#include "runtime/gui/window.h"

namespace kreto::gui {

/// What the two edits share. A key changes the text only when its event reaches `keyboard`, and the
/// menu of the right mouse button opens only from `rbUp`, so a subclass can take both over.
class Edit : public XbpWindow {
 public:
  bool border = true;
  /// Set when the user changes the text, cleared by `setData`.
  bool changed = false;
  /// Binds a variable: evaluated without an argument it gives the value, with one it stores it.
  Opt<Block> dataLink;

  static const Class& staticClass();

  bool editable() const { return editable_; }
  void setEditable(bool editable);

  /// The text that is shown. It can still be read after the edit is destroyed.
  std::string editBuffer() const { return text(); }
  /// Shows the value; without one, what the data link gives.
  virtual void setData(const Opt<Value>& value = {});
  /// Stores the text through the data link, if there is one, and gives it.
  virtual Value getData();

  bool keyboard(Key key) override;
  void rbUp(Point position) override;

 protected:
  /// Whether the control of Windows has a use for the key.
  virtual bool edits(Key key) const;

  NativeStyle nativeStyle() override;
  std::intptr_t handleMessage(const NativeMessage& message) override;
  void notified(unsigned code) override;
  bool blendsIn() const override { return false; }

 private:
  bool editable_ = true;
};

/// The characters between two positions, which count from 1. The cursor stands at `end`, so `start`
/// is the greater one when the text was marked backwards.
struct Marking {
  int start = 1;
  int end = 1;

  int left() const { return std::min(start, end); }
  int right() const { return std::max(start, end); }
  int length() const { return right() - left(); }

  friend bool operator==(Marking, Marking) = default;
};

/// An edit of a single line.
class XbpSle : public Edit {
 public:
  /// The most characters that can be typed.
  int bufferLength = 32;
  /// Shows a mask in place of each character.
  bool unReadable = false;

  static const Class& staticClass();
  const Class& objectClass() const override { return staticClass(); }

  /// What the user has marked runs forwards.
  Marking queryMarked() const;
  /// Positions are held within the text. The cursor is scrolled into sight.
  void setMarked(Marking marking);
  /// Scrolls so that the text is shown from this position on, as far as its length allows and the
  /// cursor stays in sight.
  void setFirstChar(int position);
  /// Puts the marked text, if there is any, on the clipboard.
  void copyMarked();
  virtual void clear() { setText(""); }

 protected:
  NativeStyle nativeStyle() override;
  void created() override;

 private:
  /// Windows does not tell the direction of a marking.
  Marking lastSet_;
};

/// An edit of any number of lines, which end with CR LF; a lone line feed is given its CR. A zero
/// byte shows as a symbol and is read back as it was. A pasted letter that the code page lacks
/// shows as the "?" that will be read back. It takes Tab unless it is a tab stop.
class XbpMLE : public Edit {
 public:
  bool wordWrap = true;
  /// Lines that are wrapped need no such bar and get none.
  bool horizScroll = true;
  bool vertScroll = true;

  static const Class& staticClass();
  const Class& objectClass() const override { return staticClass(); }

 protected:
  bool edits(Key key) const override;
  std::wstring toWindowText(std::string_view text) const override;
  std::string fromWindowText(std::wstring text) const override;
  NativeStyle nativeStyle() override;
  std::intptr_t handleMessage(const NativeMessage& message) override;
  void created() override;
};

}  // namespace kreto::gui

/// A host writes a marking as the array {start, end}.
template <>
struct kreto::Convert<kreto::gui::Marking> : kreto::gui::ConvertPair<kreto::gui::Marking> {
  static gui::Marking from(const Value& value) {
    return {value.asArray()[0].asInt(), value.asArray()[1].asInt()};
  }
};
