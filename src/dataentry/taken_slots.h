#pragma once

#include <vector>

#include "runtime/gui/window.h"

namespace kreto::dataentry {

/// Handler slots that were taken over, with the handlers that the host had in them.
class TakenSlots {
 public:
  void take(const gui::Part& part, gui::Event event, Opt<Block> replacement);
  /// Nothing when the slot was empty, or has not been taken.
  Opt<Block> hostHandler(const gui::Part& part, gui::Event event) const;
  /// Each slot gets what it held before it was taken for the first time.
  void giveBack();

 private:
  struct Slot {
    gui::Part part;
    gui::Event event;
    Opt<Block> hostHandler;
    bool wasCreated;
  };

  std::vector<Slot> slots_;
};

}  // namespace kreto::dataentry
