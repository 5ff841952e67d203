#include "runtime/gui/modal.h"

#include "common/scope_exit.h"
#include "runtime/gui/focus.h"

namespace kreto::gui {

void runModal(Frame& window, const ModalRun& run) {
  const auto keep = window.shared_from_this();
  const ScopeExit putBack(
      [&, state = window.modalState(), focus = run.focusAfter ? run.focusAfter : appFocus()] {
        if (window.isCreated()) window.setModalState(state);
        setAppFocus(focus);
      });

  if (run.blocksOthers) window.setModalState(ModalState::Application);
  if (run.focus) window.keepFocusOn(run.focus);
  window.show();
  setAppFocus(run.focus);

  while (window.isCreated() && !(run.until && run.until())) {
    const AppEvent event = appEvent();
    if (run.endsWith && run.endsWith(event)) return;
    event.dispatch();
  }
}

}  // namespace kreto::gui
