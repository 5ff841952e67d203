#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/key.h"

namespace kreto::test {

struct Bounds {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Bounds&) const = default;
};

enum class BoxIcon { None, Error, Question, Warning, Information };

/// The buttons of a system box, whose captions follow the language of Windows.
enum class BoxButton { Ok = 1, Cancel, Abort, Retry, Ignore, Yes, No };

enum class MouseButton { Left, Right };

/// A window or a control of any process, as a person sees and handles it. Texts are in code page
/// 1250; captions are given and matched without the "&" of their hot key.
///
/// Keys and clicks are real input. Each call returns when the window's thread has taken the input,
/// or has closed the window. What the program does about it later is for `waitUntil`. On the
/// window's own thread the input is only queued.
class Window {
 public:
  /// From an `HWND`.
  explicit Window(void* handle) : handle_(handle) {}
  void* handle() const { return handle_; }
  bool operator==(const Window&) const = default;

  std::string title() const;
  /// The message of a system box; the caption or content of anything else.
  std::string text() const;
  /// The texts of the visible controls that have one.
  std::vector<std::string> texts() const;
  std::string className() const;
  int id() const;
  unsigned long processId() const;
  std::uint32_t style() const;
  std::uint32_t extendedStyle() const;
  /// On the screen.
  Bounds rect() const;
  Bounds clientRect() const;
  bool exists() const;
  bool visible() const;
  bool enabled() const;
  bool active() const;
  bool checked() const;
  /// The colour on the screen at a point of the client area, as 0xRRGGBB.
  std::uint32_t pixel(int x, int y) const;

  /// The visible controls at any depth: all, or those of one class in any letter case.
  std::vector<Window> children(const std::string& className = "") const;
  std::optional<Window> find(const std::string& captionOrClass) const;
  /// Waits for such a control.
  Window child(const std::string& captionOrClass) const;
  Window child(int id) const;
  /// The control with the keyboard focus; one that does not exist when none has it.
  Window focused() const;
  /// The captions of the visible buttons, in reading order.
  std::vector<std::string> buttons() const;

  bool isSystemBox() const;
  BoxIcon icon() const;
  std::vector<BoxButton> boxButtons() const;
  BoxButton defaultButton() const;

  /// Keys go to the focused control, after the window has been brought to the front.
  template <std::same_as<Key>... Keys>
  void press(Keys... keys) const {
    (pressKey(keys), ...);
  }
  void type(const std::string& text) const;

  /// Clicks a control.
  void push(const std::string& caption) const { child(caption).click(); }
  void push(int id) const { child(id).click(); }
  void push(BoxButton button) const { push(static_cast<int>(button)); }

  /// In the middle, or at a point of the client area.
  void click(MouseButton button = MouseButton::Left) const;
  void click(int x, int y, MouseButton button = MouseButton::Left) const;
  void doubleClick(int x, int y) const;
  void drag(int fromX, int fromY, int toX, int toY) const;
  void hover(int x, int y) const;

  void activate() const;
  /// Gives the command of the title bar's close button.
  void close() const;
  /// Waits until the window's thread has come round to its messages, or the window is gone.
  void waitUntilReady() const;
  void waitUntilClosed() const;

 private:
  void pressKey(Key key) const;

  void* handle_;
};

}  // namespace kreto::test
