#pragma once

#include "runtime/gui/window.h"

namespace kreto::gui {

/// One of several pages that lie on each other, at one position of one parent. Their tabs stand
/// side by side along the top, and only the children of the page in front are visible: at first,
/// those of the page that was created first.
///
/// A click on a tab gives its page the focus and queues `Event::TabActivate`, whose handler usually
/// answers with `toFront`.
class XbpTabpage : public XbpWindow {
 public:
  int tabWidth = 100;
  /// The tab takes this much off the top of the page.
  int tabHeight = 24;

  static const Class& staticClass();
  const Class& objectClass() const override { return staticClass(); }

  std::string caption() const { return text(); }
  void setCaption(std::string_view caption);

  bool isInFront() const;
  void toFront() override;

 protected:
  void created() override { shape(); }
  std::intptr_t handleMessage(const NativeMessage& message) override;
  bool showsChildren() const override { return isInFront(); }

 private:
  /// This page and the others that lie at its position, in the order of their tabs.
  std::vector<std::shared_ptr<XbpTabpage>> pile() const;
  void shape();
  void drawOutline(HDC__* context) const;

  int tabLeft_ = 0;
};

}  // namespace kreto::gui
