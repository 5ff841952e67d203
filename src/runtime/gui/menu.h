#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/gui/window.h"

namespace kreto::gui {

/// A pop-up menu. Its items, separators included, count from 1.
class XbpMenu {
 public:
  /// "~" stands before the letter that chooses the item. An empty caption makes a separator.
  void addItem(std::string_view caption, bool enabled = true);

  /// Shows the menu at a point of the owner and waits for the user; nothing when no item is chosen.
  Opt<int> popUp(const XbpWindow& owner, Point position) const;

 private:
  struct Item {
    std::string caption;
    bool enabled;
  };

  std::vector<Item> items_;
};

}  // namespace kreto::gui
