#pragma once

#include "runtime/gui/image.h"
#include "runtime/gui/window.h"

namespace kreto::gui {

enum class Border { Thin = 1, Sizing = 2, DialogFrame = 4 };

enum class FrameState { Minimized = 1, Maximized, Normal };

enum class ModalState {
  Modeless = 1,
  /// The windows that the program had until then take no input.
  Application = 2,
};

/// A window with a border and a title bar. Its children are placed within the border.
class Frame : public XbpWindow {
 public:
  Border border = Border::Sizing;
  /// Without the window menu the title bar has no icon and no buttons.
  bool sysMenu = true;
  bool minButton = true;
  bool maxButton = true;
  /// Whether it has an entry in the task bar.
  bool taskList = false;
  /// The title bar's icon: a resource of the host program or, where that has none of this number,
  /// of the library.
  Opt<int> icon;

  static const Class& staticClass();

  std::string title() const { return text(); }
  void setTitle(std::string_view title) { setText(title); }

  Point currentPos() const override;
  Size currentSize() const override;
  /// The outer size that leaves this much room inside.
  Size frameSizeFor(Size inside) const;
  /// Moves the window just far enough for the user to see it, title bar first.
  void keepOnScreen();

  FrameState frameState() const;
  /// Shows the window too.
  void setFrameState(FrameState state);

  ModalState modalState() const { return modalState_; }
  /// Modal windows may end in any order. One that is destroyed becomes modeless first.
  void setModalState(ModalState state);
  bool isEnabled() const override;

  void destroy() override;
  void show() override;
  /// A window that is shown becomes the active one too.
  void toFront() override;

  /// Names the part that gets the focus whenever the window becomes active.
  void keepFocusOn(const Part& part) { focus_ = part; }

 protected:
  Part defaultParent() const override;
  NativeStyle nativeStyle() override;
  void created() override;
  void destroyed() override;
  std::intptr_t handleMessage(const NativeMessage& message) override;

 private:
  static std::vector<std::shared_ptr<Frame>> framesOfThisThread();

  ModalState modalState_ = ModalState::Modeless;
  /// When it was created or, later, became modal. A modal window blocks those of a lower rank.
  unsigned rank_ = 0;
  std::weak_ptr<XbpWindow> focus_;
  NativeIcon icon_;
  /// Keeps a window that has no other owner out of the task bar.
  std::shared_ptr<HWND__> hiddenOwner_;
};

}  // namespace kreto::gui
