#pragma once

#include "runtime/gui/image.h"
#include "runtime/gui/window.h"

namespace kreto::gui {

enum class StaticType { Text = 1, GroupBox, Icon, Bitmap, RaisedBox = 12 };

enum class Alignment { Left, Center, Right };

/// Shows a text, a picture or a frame around other parts, and takes no keys.
class XbpStatic : public XbpWindow {
 public:
  StaticType type = StaticType::Text;
  Alignment alignment = Alignment::Left;
  /// For a text of one line. Otherwise a text starts at the top and is wrapped.
  bool centerVertically = false;
  /// Takes the size of its picture.
  bool autoSize = false;

  static const Class& staticClass();
  const Class& objectClass() const override { return staticClass(); }

  const Value& caption() const { return caption_; }
  /// A text, or for the two types of picture an image or a number: an `Icon`, or a bitmap resource
  /// of the host program.
  void setCaption(const Value& caption);

 protected:
  NativeStyle nativeStyle() override;
  void created() override { showCaption(); }
  void destroyed() override { picture_.reset(); }
  std::intptr_t handleMessage(const NativeMessage& message) override;

 private:
  bool showsPicture() const { return type == StaticType::Icon || type == StaticType::Bitmap; }
  void showCaption();

  Value caption_;
  NativeIcon picture_;
};

}  // namespace kreto::gui
