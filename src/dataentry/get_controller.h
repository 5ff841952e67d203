#pragma once

// The controller learns of each change of focus from queued events, after the focus has moved. What
// it then does depends on the exit state that the move left behind.

#include <vector>

#include "dataentry/taken_slots.h"
#include "runtime/gui/window.h"

namespace kreto::dataentry {

/// How the focus last moved.
enum class ExitState {
  None = 0,
  Up,
  Down,
  First,
  Last,
  /// A control was left without a key.
  Mouse = 6,
  /// A control refused to take the focus.
  Refused = 8,
  /// The window lost the focus or a control failed its check, and the focus has to go back.
  Interrupted = 10,
};

/// Runs an entry form: its tab order, its keys, its validation and its read. It drives any part by
/// the members that the part has, and any handler may destroy it or its window.
class XbpGetController : public Object {
 public:
  /// While false, a control is left unchecked.
  bool doPostValidate = true;
  /// Tells the edit control that gets the focus next to start at its first position.
  bool setHome = false;

  explicit XbpGetController(gui::Part window) : window_(std::move(window)) {}

  static const Class& staticClass();
  const Class& objectClass() const override { return staticClass(); }

  // Life

  void init(gui::Part window);
  /// Collects the controls of the window, which a given one replaces, and takes over their
  /// handlers. It is a run-time error if there is no window.
  void create(const Value& window = {});
  /// Gives the handlers back and lets go of the window and its controls.
  void destroy();

  // Controls

  /// Its value is loaded and stored with the others, and it becomes a tab stop.
  void addEditControl(const gui::Part& control);
  /// Puts a tab stop at the end of the tab order.
  void addFocusControl(const gui::Part& control);
  std::vector<gui::Part> getList() const { return editControls_; }
  /// The control that has the focus, or had it last. A given edit control is where moves go on
  /// from.
  gui::Part getActive(const gui::Part& editControl = {});
  void setData();
  void getData();

  // Moving. Controls that are hidden or disabled are passed over. The result is the control that
  // got the focus, or null when none can.

  gui::Part first();
  gui::Part last();
  gui::Part up();
  gui::Part down();
  /// Nothing before the first key or check.
  Opt<ExitState> exitState() const { return exitState_; }

  /// Answers whether the key moved the focus, asked to close or went to a handler. An `XbpGet` does
  /// not name itself as the `sender`.
  bool keyboard(Key key, const Value& second = {}, const gui::Part& sender = {});

  // The events of the window and its tab pages

  void setInputFocus();
  void setDisplayFocus();
  void killDisplayFocus();
  void tabActivate(const Value& first, const Value& second, const gui::Part& page);
  /// With valid data, runs the host's close handler and ends the read and the controller.
  void close();

  // Validation, of the current control when none is given

  /// Whether the control may take the focus. If not, the focus has been sent on or back.
  bool preValidate(gui::Part control = {});
  /// False only when the control's own check failed; the focus will then go back to it.
  bool postValidate(gui::Part control = {});
  bool bringsFocusBackTo(const gui::XbpWindow& control) const;

  // The read

  /// Shows the window, loads the controls and starts at an edit control, counted from 1. A modal
  /// read returns when the window has been closed with valid data, or destroyed.
  void read(Opt<int> start = {}, Opt<bool> modal = {});
  void killRead();

 private:
  static constexpr int kForward = 1;
  static constexpr int kBackward = -1;

  void release();
  void collect(const gui::Part& part);
  void takeWindowSlots(const gui::Part& window);
  /// A handler that calls a method, and keeps the controller alive for as long as it is in its
  /// slot.
  template <class R, class... Parameters>
  Block handlerFor(R (XbpGetController::*method)(Parameters...));
  void runHostHandler(gui::Event event);

  Opt<Block> actionFor(Key key, const gui::Part& sender);
  /// In the tab order, from 1; 0 for a part that is not in it.
  int positionOf(const gui::Part& part) const;
  void makeCurrent(const gui::Part& control);
  void followSender(const gui::Part& sender);
  /// Makes the first control from `position` on that can take the focus the current one.
  gui::Part seek(int position, int step);
  gui::Part startMove(int position, int step);
  void focusWithinWindow(const gui::Part& part) const;

  void passOver(const gui::Part& refuser, const gui::Part& origin);
  bool hasRefused(const gui::Part& control) const;
  bool skipsCheckOf(const gui::Part& control) const;

  gui::Part window_;
  std::vector<gui::Part> tabOrder_;
  std::vector<gui::Part> editControls_;
  TakenSlots slots_;

  int position_ = 1;
  /// Null while the window is inactive.
  gui::Part current_;
  /// Where the focus goes back to.
  gui::Part last_;
  Opt<ExitState> exitState_;
  /// The controls that have refused the focus during this move, and how the move began.
  std::vector<gui::Part> refusers_;
  Opt<ExitState> travel_;
  bool isClosing_ = false;
  bool readExit_ = false;
};

/// The class `XbpGetController`. Its `new` takes the window.
const Class& XBPGETCONTROLLER();

}  // namespace kreto::dataentry
