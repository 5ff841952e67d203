/*
 * Records the handler a slot holds at each takeover, so that it can be looked up meanwhile and
 * restored at the end.
 */
#include "dataentry/taken_slots.h"

#include <ranges>
#include <utility>

namespace kreto::dataentry {

void TakenSlots::take(const gui::Part& part, gui::Event event, Opt<Block> replacement) {
  // The old handler must be read before the next line replaces it.
  slots_.push_back({part, event, part->handler(event), part->isCreated()});
  part->setHandler(event, std::move(replacement));
}

Opt<Block> TakenSlots::hostHandler(const gui::Part& part, gui::Event event) const {
  for (const Slot& slot : slots_) {
    if (slot.part == part && slot.event == event) return slot.hostHandler;
  }
  return {};
}

void TakenSlots::giveBack() {
  const std::vector<Slot> slots = std::exchange(slots_, {});
  // Going backwards lets the earliest record win: if A gave way to B and B to C, the slot gets B
  // and then A.
  for (const Slot& slot : slots | std::views::reverse) {
    // A destroyed part has dropped its handlers, which might keep it alive.
    const bool isDestroyed = slot.wasCreated && !slot.part->isCreated();
    if (!isDestroyed) slot.part->setHandler(slot.event, slot.hostHandler);
  }
}

}  // namespace kreto::dataentry
