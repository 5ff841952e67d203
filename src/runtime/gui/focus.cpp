/*
 * Remembers which part had the focus last, for the whole process, and moves the focus between
 * parts. `setAppFocus` acts directly on the part's own thread and posts a request to any other.
 * `moveFocus` gathers a ring of candidates, either tab stops or the members of a group, and steps
 * to the neighbour in it.
 */
#include "runtime/gui/focus.h"

#include <algorithm>

#include "runtime/gui/frame.h"
#include "runtime/gui/window_procedure.h"

namespace kreto::gui {
namespace {

struct Focus {
  std::mutex mutex;
  // Weak, so that the record does not keep a part alive.
  std::weak_ptr<XbpWindow> part;
};

Focus& focus() {
  static auto& state = *new Focus;
  return state;
}

void tellFrame(const Part& part) {
  if (const auto frame = std::dynamic_pointer_cast<Frame>(part->topLevel())) {
    frame->keepFocusOn(part);
  }
}

/// The tab stops below `part`, and `from` in its place among them.
void collectTabStops(const XbpWindow& part, const Part& from, std::vector<Part>& stops) {
  for (const Part& child : part.childList()) {
    if (child == from || (child->tabStop && canTakeFocus(*child))) stops.push_back(child);
    // A hidden or disabled part hides its children from Tab, but one that is merely no tab stop is
    // still searched.
    if (canTakeFocus(*child)) collectTabStops(*child, from, stops);
  }
}

// With the siblings A (Begin), B, C (End), D (Begin), the group of B is A, B, C: the walk stops at
// C, and a Begin or End before the member throws away what was gathered.
std::vector<Part> groupOf(const Part& member) {
  std::vector<Part> group;
  bool holdsMember = false;
  for (const Part& sibling : member->parent()->childList()) {
    if (sibling->group == Group::Begin) {
      if (holdsMember) break;
      group.clear();
    }
    holdsMember |= sibling == member;
    if (sibling->group != Group::None && canTakeFocus(*sibling)) group.push_back(sibling);
    if (sibling->group == Group::End) {
      if (holdsMember) break;
      group.clear();
    }
  }
  return group;
}

/// Goes round the ring; from outside it, to its first part.
bool focusNeighbour(std::vector<Part> ring, const Part& from, bool forward) {
  if (!forward) std::ranges::reverse(ring);
  auto next = std::ranges::find(ring, from);
  // In the ring A, B, C, going backwards from A searches C, B, A, finds A at the end and wraps to
  // C.
  if (next == ring.end() || ++next == ring.end()) next = ring.begin();
  if (next == ring.end() || *next == from) return false;
  setAppFocus(*next);
  return true;
}

}  // namespace

void WindowProcedure::noteFocus(const Part& part) {
  tellFrame(part);
  const std::scoped_lock lock(focus().mutex);
  focus().part = part;
}

bool canTakeFocus(const XbpWindow& part) { return part.isVisible() && part.isEnabled(); }

Part appFocus() {
  const std::scoped_lock lock(focus().mutex);
  const Part part = focus().part.lock();
  // A part can outlive its window, so being alive is not enough.
  return part && part->isCreated() ? part : nullptr;
}

Part setAppFocus(const Part& part) {
  const Part previous = appFocus();
  const HWND window = part ? windowOf(*part) : nullptr;
  if (!window) return previous;
  if (part->belongsToOtherThread()) {
    PostMessageW(window, WindowProcedure::kTakeFocus, 0, 0);
    return previous;
  }
  // Told first, so that a frame that becomes active does not hand the focus to another part on the
  // way.
  tellFrame(part);
  const Part top = part->topLevel();
  // A frame that is blocked by a modal one is not brought to the front.
  if (GetActiveWindow() != windowOf(*top) && canTakeFocus(*top)) top->toFront();
  SetFocus(window);
  return previous;
}

bool moveFocus(const Part& from, Key key) {
  if (key == Key::Tab || key == (Key::Shift | Key::Tab)) {
    std::vector<Part> stops;
    collectTabStops(*from->topLevel(), from, stops);
    return focusNeighbour(std::move(stops), from, key == Key::Tab);
  }
  const bool forward = key == Key::Right || key == Key::Down;
  const bool backward = key == Key::Left || key == Key::Up;
  return (forward || backward) && from->group != Group::None &&
         focusNeighbour(groupOf(from), from, forward);
}

}  // namespace kreto::gui
