#pragma once

#include "runtime/gui/window.h"

namespace kreto::gui {

/// One of several choices: selecting it clears the other radio buttons of its parent. A click or
/// the space bar selects it and queues `Event::Selected`, also when it was selected already.
class XbpRadioButton : public XbpWindow {
 public:
  static const Class& staticClass();
  const Class& objectClass() const override { return staticClass(); }

  bool selection() const { return selection_; }
  /// Queues no event.
  void setSelection(bool selected);

 protected:
  NativeStyle nativeStyle() override;
  void created() override { showSelection(); }
  std::intptr_t handleMessage(const NativeMessage& message) override;
  void notified(unsigned code) override;

 private:
  void showSelection() const;

  bool selection_ = false;
  bool gainingFocus_ = false;
};

}  // namespace kreto::gui
