#pragma once

#include "runtime/gui/window.h"

namespace kreto::gui {

/// An entry field above a list that is always open. `text` is the text of the field. Choosing an
/// item puts it into the field and queues `Event::ItemSelected`.
class XbpComboBox : public XbpWindow {
 public:
  static const Class& staticClass();
  const Class& objectClass() const override { return staticClass(); }

  /// The box must have been created.
  void addItem(std::string_view item);

 protected:
  NativeStyle nativeStyle() override;
  void created() override;
  void notified(unsigned code) override;
  bool blendsIn() const override { return false; }

 private:
  friend struct ComboField;

  /// What Windows would do with the messages of the entry field.
  std::intptr_t fieldProcedure_ = 0;
};

}  // namespace kreto::gui
