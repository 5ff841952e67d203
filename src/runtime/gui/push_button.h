#pragma once

#include "runtime/gui/image.h"
#include "runtime/gui/window.h"

namespace kreto::gui {

/// A click or the space bar queues `Event::Activate`. So does Enter, unless the button has a
/// keyboard handler, which then decides what Enter means.
class XbpPushButton : public XbpWindow {
 public:
  /// Drawn as the default button while it has the focus.
  bool preSelect = false;
  /// Whether a click gives it the focus.
  bool pointerFocus = true;

  static const Class& staticClass();
  const Class& objectClass() const override { return staticClass(); }

  const Value& caption() const { return caption_; }
  /// A text, an image, or the number of a bitmap of the host program. Anything else shows nothing.
  void setCaption(const Value& caption);

  bool keyboard(Key key) override;

 protected:
  NativeStyle nativeStyle() override;
  void created() override { showCaption(); }
  void destroyed() override { picture_.reset(); }
  std::intptr_t handleMessage(const NativeMessage& message) override;
  void notified(unsigned code) override;
  bool blendsIn() const override { return false; }

 private:
  void showCaption();
  bool trackMouse(const NativeMessage& message);

  Value caption_;
  NativeIcon picture_;
};

}  // namespace kreto::gui
