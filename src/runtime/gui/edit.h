#pragma once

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

/// An edit of a single line.
class XbpSle : public Edit {
 public:
  /// The most characters that can be typed.
  int bufferLength = 32;
  /// Shows a mask in place of each character.
  bool unReadable = false;

  static const Class& staticClass();
  const Class& objectClass() const override { return staticClass(); }

 protected:
  NativeStyle nativeStyle() override;
  void created() override;
};

/// An edit of any number of lines, which end with CR LF. It takes Tab unless it is a tab stop.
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
  NativeStyle nativeStyle() override;
  void created() override;
};

}  // namespace kreto::gui
