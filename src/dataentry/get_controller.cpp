/*
 * Walks the window's tree of parts, takes over their event slots and gives these back when the
 * form ends. `collect` fills two lists: `editControls_`, whose values are loaded and stored, and
 * `tabOrder_`, through which the focus moves; a control can be in one without the other. The
 * slots' handlers own the controller, so `release` must run to undo that tie. `create` releases
 * before it collects, and `destroy` also drops the window.
 */
#include "dataentry/get_controller.h"

#include <algorithm>

#include "runtime/gui/dialog.h"
#include "runtime/gui/part_class.h"

namespace kreto::dataentry {
namespace {

using gui::Event;
using gui::Part;

void requireControl(const Part& control, std::string method) {
  if (control) return;
  fail(Error{.description = "no control was given", .operation = "XbpGetController:" + method});
}

void addOnce(std::vector<Part>& parts, const Part& part) {
  if (std::ranges::count(parts, part) == 0) parts.push_back(part);
}

}  // namespace

void XbpGetController::init(Part window) {
  // Only notes the window; its controls are collected in `create`.
  window_ = std::move(window);
  doPostValidate = true;
  setHome = false;
}

void XbpGetController::create(const Value& window) {
  // Anything but an object leaves the window from the constructor or `init` in place.
  if (window.isObject()) window_ = window.objectOf<gui::XbpWindow>();
  if (!window_) {
    fail(Error{.description = "the controller has no window",
               .operation = "XbpGetController:create"});
  }
  // The tab order takes parts without looking for duplicates, so a repeated `create` has to begin
  // with empty lists.
  release();
  position_ = 1;
  collect(window_);
}

void XbpGetController::destroy() {
  release();
  window_.reset();
}

void XbpGetController::release() {
  // The member is emptied before the loop, which then runs over a list of its own that nothing
  // called from it can change.
  for (const Part& control : std::exchange(editControls_, {})) {
    // Edit controls can also come from `addEditControl`, which does not ask for a `controller`
    // member.
    if (control->hasMemberVariable("controller")) control->setMember("controller", NIL);
  }
  slots_.giveBack();
  tabOrder_.clear();
  refusers_.clear();
  current_.reset();
  last_.reset();
}

template <class R, class... Parameters>
Block XbpGetController::handlerFor(R (XbpGetController::*method)(Parameters...)) {
  // The shared pointer in the block keeps the controller alive while an event runs, even if the
  // handler ends the form.
  return block([self = sharedAs<XbpGetController>(), method](Parameters... values) {
    return std::invoke(method, self, values...);
  });
}

// Goes depth first, so the tab order follows the order of the children.
void XbpGetController::collect(const Part& part) {
  if (part->isDerivedFrom("XbpDialog") || part->isDerivedFrom("XbpCrt")) takeWindowSlots(part);
  // A dialog's controls lie in its drawing area. The dialog itself gets its window slots, but
  // neither a place in the tab order nor the controller.
  if (const auto dialog = std::dynamic_pointer_cast<gui::XbpDialog>(part)) {
    return collect(dialog->drawingArea());
  }

  const bool isEditControl = part->hasMemberVariable("dataLink");
  // Must come before `addFocusControl`, which skips parts without `tabStop`; this call sets it.
  if (isEditControl) addEditControl(part);
  // A tab page reports its activation instead of becoming a stop itself. Its children are still
  // collected below.
  if (part->isDerivedFrom("XbpTabpage")) {
    slots_.take(part, Event::TabActivate, handlerFor(&XbpGetController::tabActivate));
  } else {
    addFocusControl(part);
  }
  // An edit control counts as one unit, so parts inside it do not become stops of their own.
  if (!isEditControl) {
    for (const Part& child : part->childList()) collect(child);
  }

  if (part->hasMemberVariable("controller")) {
    part->setMember("controller", shared_from_this());
    // A part with a `controller` but no `dataLink` joins the list here, after its children. One
    // that `addEditControl` has already listed is not added twice.
    addOnce(editControls_, part);
  }
}

void XbpGetController::takeWindowSlots(const Part& window) {
  // `collect` calls this for nested dialogs too, so closing any of them reaches the same `close`.
  slots_.take(window, Event::Close, handlerFor(&XbpGetController::close));
  slots_.take(window, Event::SetInputFocus, handlerFor(&XbpGetController::setInputFocus));
  slots_.take(window, Event::KillDisplayFocus, handlerFor(&XbpGetController::killDisplayFocus));
  slots_.take(window, Event::SetDisplayFocus, handlerFor(&XbpGetController::setDisplayFocus));
}

void XbpGetController::runHostHandler(Event event) {
  // Runs the handler that the host had in the window's slot, if any. It has to come before
  // `destroy`, which gives the slots back and clears `window_`.
  if (const auto handler = slots_.hostHandler(window_, event)) (*handler)(NIL, NIL, window_);
}

void XbpGetController::addEditControl(const Part& control) {
  requireControl(control, "addEditControl");
  // A control that is already listed returns here, with its `tabStop` untouched.
  if (std::ranges::count(editControls_, control) > 0) return;
  // This does not put the control in the tab order; that takes `addFocusControl`, after this call.
  editControls_.push_back(control);
  control->tabStop = true;
}

void XbpGetController::addFocusControl(const Part& control) {
  requireControl(control, "addFocusControl");
  if (!control->tabStop) return;
  tabOrder_.push_back(control);
  // An `XbpGet` offers its keys by itself.
  const bool isGet = control->isDerivedFrom("XbpGet");
  slots_.take(control, Event::Keyboard,
              isGet ? Opt<Block>() : handlerFor(&XbpGetController::keyboard));
}

void XbpGetController::setData() {
  // `getList` gives a copy, so a handler that adds controls or destroys the form does not disturb
  // the loop.
  for (const Part& control : getList()) {
    const bool isLinked =
        control->hasMemberVariable("dataLink") && !control->getMember("dataLink").isNil();
    // Unlinked controls are skipped, because an `XbpGet` without a data link fails when it loads.
    if (isLinked) control->send("setData");
  }
}

void XbpGetController::getData() {
  // For an `XbpGet` this commits, so `undo` then leads back to the value stored here.
  for (const Part& control : getList()) control->send("getData");
}

const Class& XbpGetController::staticClass() {
  using Form = XbpGetController;
  using gui::chained;
  static const Class& table = ClassBuilder<Form>("XbpGetController")
                                  .constructor<Part>()
                                  .variable("doPostValidate", &Form::doPostValidate)
                                  .variable("setHome", &Form::setHome)
                                  .readOnly("exitState", &Form::exitState)
                                  .method("init", chained<&Form::init>)
                                  .method("create", chained<&Form::create>)
                                  .method("destroy", chained<&Form::destroy>)
                                  .method("addEditControl", chained<&Form::addEditControl>)
                                  .method("addFocusControl", chained<&Form::addFocusControl>)
                                  .method("getList", &Form::getList)
                                  .method("getActive", &Form::getActive)
                                  .method("setData", chained<&Form::setData>)
                                  .method("getData", chained<&Form::getData>)
                                  .method("first", &Form::first)
                                  .method("last", &Form::last)
                                  .method("up", &Form::up)
                                  .method("down", &Form::down)
                                  .method("keyboard", &Form::keyboard)
                                  .method("setInputFocus", chained<&Form::setInputFocus>)
                                  .method("setDisplayFocus", chained<&Form::setDisplayFocus>)
                                  .method("killDisplayFocus", chained<&Form::killDisplayFocus>)
                                  .method("tabActivate", chained<&Form::tabActivate>)
                                  .method("close", chained<&Form::close>)
                                  .method("preValidate", &Form::preValidate)
                                  .method("postValidate", &Form::postValidate)
                                  .method("read", chained<&Form::read>)
                                  .method("killRead", chained<&Form::killRead>)
                                  .method("clearEventLoop", [](Form& form) -> Form& {
                                    // Focus changes arrive as queued events; running them now lets
                                    // the controller catch up with moves already made.
                                    gui::dispatchWaitingEvents();
                                    return form;
                                  });
  return table;
}

const Class& XBPGETCONTROLLER() { return XbpGetController::staticClass(); }

}  // namespace kreto::dataentry
