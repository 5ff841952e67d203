#pragma once

// A window part is made, given its attributes, and then created:
//
//   const auto button = dialog->drawingArea()->add<XbpPushButton>({7, 7}, {100, 40});
//   button->setCaption("Potvrdi");
//   button->tabStop = true;
//   button->on(Event::Activate, [&] { confirmed = true; });
//   button->create();
//
// Public data members are read when the part is created; setters work at any time. A parent keeps
// its children alive until they are destroyed. A part is used on the thread that created it, except
// where its comment says otherwise.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/adapter.h"
#include "common/key.h"
#include "runtime/gui/event.h"
#include "runtime/gui/pointer.h"
#include "runtime/gui/pres_space.h"

struct HDC__;
struct HWND__;

namespace kreto::gui {

struct NativeMessage;
struct NativeStyle;

using Part = std::shared_ptr<XbpWindow>;

struct Placement {
  /// When null: the desktop for a window with a frame, else the application window.
  Part parent;
  /// When null, the parent.
  Part owner;
  Point position;
  Size size;
  bool visible = true;
};

/// A part that is not created yet.
template <class T>
std::shared_ptr<T> makePart(const Placement& placement) {
  auto part = std::make_shared<T>();
  part->init(placement);
  return part;
}

/// The arrow keys move the focus among neighbours from a `Begin` to an `End`.
enum class Group { None, Begin, Within, End };

/// The base of all window parts.
class XbpWindow : public Device {
 public:
  /// Tab and Shift+Tab stop here. Stops are visited in the order in which they were made.
  bool tabStop = false;
  Group group = Group::None;
  /// Anything that the program wants to keep with the part.
  Value cargo;

  static const Class& staticClass();
  const Class& objectClass() const override { return staticClass(); }

  // Life

  virtual void init(const Placement& placement);
  /// A host's six creation arguments: parent, owner, position, size, presentation parameters and
  /// visibility. Those that are NIL change nothing.
  void initFrom(Arguments arguments);
  /// The parent must have been created.
  virtual void create();
  /// Destroys the children too, and drops the handlers. A second call does nothing.
  virtual void destroy();
  /// From any thread.
  virtual bool isCreated() const { return handle_ != nullptr; }
  /// From any thread.
  bool belongsToOtherThread() const;
  /// The Windows handle, to own a system box; 0 for the desktop and a part that is not created.
  std::intptr_t getHWND() const { return reinterpret_cast<std::intptr_t>(handle()); }

  // Family

  /// Null for the desktop.
  Part parent() const { return parent_.lock(); }
  Part owner() const;
  /// In the order in which they were made, created or not.
  std::vector<Part> childList() const;
  /// The part itself, or the ancestor of it, that lies on the desktop.
  Part topLevel();

  /// Makes a child.
  template <class T>
  std::shared_ptr<T> add(Point position, Size size) {
    return makePart<T>({.parent = self(), .position = position, .size = size});
  }

  // Place

  virtual Point currentPos() const { return position_; }
  /// With the frame, if it has one.
  virtual Size currentSize() const { return size_; }
  void setPos(Point position) { place(position, currentSize()); }
  /// The lower-left corner stays where it is.
  void setSize(Size size) { place(currentPos(), size); }

  // State

  /// The part is painted before the call returns.
  virtual void show();
  void hide();
  /// Whether it is created and shown, so are all its ancestors, and none of them hides what it
  /// holds.
  bool isVisible() const;
  virtual void toFront();
  void enable() { setEnabled(true); }
  void disable() { setEnabled(false); }
  /// False also while a modal window keeps the user from it.
  virtual bool isEnabled() const { return enabled_; }
  bool hasInputFocus() const;

  // Look

  /// The window text, which is also what a screen reader reads.
  std::string text() const;
  void setText(std::string_view text);
  /// A part without a font of its own has its parent's.
  FontStyle font() const;
  void setFont(const FontStyle& style);
  void setFont(std::string_view compoundName) { setFont(FontStyle::parse(compoundName)); }
  void setColorFG(Color color);
  void setColorBG(Color color);
  const Pointer& pointer() const { return pointer_; }
  /// Shows at once when the mouse is over the part, even if no event loop runs.
  void setPointer(const Pointer& pointer);
  /// While a part holds the mouse, it gets all mouse input.
  void captureMouse(bool hold);

  // Drawing

  /// A new presentation space on the part. From any thread.
  std::shared_ptr<XbpPresSpace> lockPS() { return std::make_shared<XbpPresSpace>(self()); }
  void withCanvas(const Painter& painter) override;
  /// Paints now whatever of the part and its children is waiting to be painted.
  void update();

  // Events

  /// The handler slot of an event. Its block gets the event's two parameters and the part.
  Opt<Block> handler(Event event) const;
  void setHandler(Event event, Opt<Block> handler);
  /// Fills the slot with a typed lambda: `on(Event::Keyboard, [&](Key key) { ... })`.
  template <class F>
  void on(Event event, F function) {
    setHandler(event, block(std::move(function)));
  }

  /// Queues an event for this part. From any thread.
  void post(Event event, Value first = {}, Value second = {});
  /// Runs the part's own method for the event, and then the handler in its slot.
  ///
  /// A key that `keyboard` did not use, and for which the handler did not answer true, moves the
  /// focus if it is Tab or an arrow, and asks to close the window if it is Alt+F4. Any other such
  /// key goes on to the parent, unless the part has a handler.
  void handleEvent(Event event, const Value& first = {}, const Value& second = {});

  /// Answers whether the key was used.
  virtual bool keyboard(Key) { return false; }
  virtual void lbDown(Point) {}
  virtual void lbUp(Point) {}
  virtual void rbDown(Point) {}
  virtual void rbUp(Point) {}
  virtual void setInputFocus() {}
  virtual void killInputFocus() {}

 protected:
  Part self() { return sharedAs<XbpWindow>(); }
  HWND__* handle() const { return handle_; }
  /// Sends a message to the part's window; 0 when there is none.
  std::intptr_t sendMessage(unsigned id, std::uintptr_t wParam = 0, std::intptr_t lParam = 0) const;
  /// Lets the control of Windows act on a message as if the part were not there.
  std::intptr_t passOn(const NativeMessage& message) const;
  /// Lets the control of Windows act on a key as if it had just been pressed.
  void passOn(Key key) const;
  void applyEnabled();

  virtual Part defaultParent() const;
  virtual NativeStyle nativeStyle();
  /// The window exists and is still hidden.
  virtual void created() {}
  /// The window is gone.
  virtual void destroyed() {}
  /// The window procedure.
  virtual std::intptr_t handleMessage(const NativeMessage& message);
  /// The control of Windows told its parent of something, such as a click.
  virtual void notified(unsigned /*code*/) {}
  /// Whether a part without a background colour takes its parent's.
  virtual bool blendsIn() const { return true; }
  /// False while the part itself can be seen but its children cannot.
  virtual bool showsChildren() const { return true; }
  /// Between the part's text and the text of its window.
  virtual std::wstring toWindowText(std::string_view text) const;
  virtual std::string fromWindowText(std::wstring text) const;
  void eraseBackground(HDC__* context) const;

 private:
  friend struct WindowProcedure;

  /// A font as it was asked for and as Windows made it.
  struct OwnFont {
    FontStyle style;
    NativeFont native;
  };

  void attach();
  void release();
  void place(Point position, Size size);
  void setEnabled(bool enabled);
  const OwnFont& shownFont() const;
  void applyFont();
  Opt<Color> shownBackground() const;
  void repaint();
  void paint();
  void handleKey(Key key);
  void handleMouse(const NativeMessage& message);
  std::intptr_t chooseColors(HDC__* context, std::intptr_t usualBrush) const;
  Value evaluateHandler(Event event, const Value& first, const Value& second);

  std::atomic<HWND__*> handle_ = nullptr;
  std::atomic<unsigned long> thread_ = 0;
  std::intptr_t controlProcedure_ = 0;
  /// Keeps the window from going while somebody draws on it.
  std::mutex canvasMutex_;
  /// Set while the paint handler runs.
  HDC__* paintContext_ = nullptr;

  std::weak_ptr<XbpWindow> parent_;
  std::weak_ptr<XbpWindow> owner_;
  std::vector<Part> children_;

  Point position_;
  Size size_;
  bool visible_ = true;
  bool enabled_ = true;
  bool leftButtonDown_ = false;
  /// Until the window exists and after it is gone.
  std::string text_;
  Opt<OwnFont> font_;
  Opt<Color> foreground_;
  Opt<Color> background_;
  Pointer pointer_;
  std::map<Event, Block> handlers_;
};

/// Destroys a part on every way out of a scope.
template <class T>
class Scoped : public std::shared_ptr<T> {
 public:
  explicit Scoped(std::shared_ptr<T> part) : std::shared_ptr<T>(std::move(part)) {}
  Scoped(Scoped&&) = default;
  ~Scoped() {
    if (*this) (*this)->destroy();
  }
};

}  // namespace kreto::gui
