#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "common/object.h"
#include "runtime/gui/color.h"
#include "runtime/gui/font.h"
#include "runtime/gui/geometry.h"

namespace kreto::gui {

struct Canvas;

/// Something that can be drawn on.
class Device : public Object {
 public:
  using Painter = std::function<void(const Canvas&)>;

  /// Runs `painter` on the device's canvas; not at all when the device is gone.
  virtual void withCanvas(const Painter& painter) = 0;
};

/// The room that a line of text takes around its baseline.
struct TextBox {
  double width = 0;
  double ascent = 0;
  double descent = 0;

  Size size() const { return {width, ascent + descent}; }
};

/// Draws on a device. It serves one thread at a time, which need not be the window's own: drawing
/// never waits for that thread, and does nothing once the window is destroyed.
class XbpPresSpace : public Object {
 public:
  explicit XbpPresSpace(std::shared_ptr<Device> device = nullptr) { configure(std::move(device)); }

  static const Class& staticClass();
  const Class& objectClass() const override { return staticClass(); }

  /// Null when it has none.
  std::shared_ptr<Device> device() const { return device_; }
  /// Moves to another device, or lets go of the one it has. Font and recorded drawings are dropped.
  XbpPresSpace& configure(std::shared_ptr<Device> device = nullptr);

  void setFont(const FontStyle& style);
  /// The colour of the text and the boxes that follow.
  void setColor(Color color) { color_ = color; }

  TextBox textBox(std::string_view text) const;
  /// `start` is where the baseline begins.
  void drawText(Point start, std::string_view text);
  /// Both corners are inside the box.
  void fillBox(Point lowerLeft, Point upperRight);

  /// Keeps what `steps` draw, instead of drawing it, under the number that is returned (never 0).
  int record(const std::function<void()>& steps);
  void replay(int drawing);
  void discard(int drawing) { drawings_.erase(drawing); }

 private:
  using Drawing = std::vector<Device::Painter>;

  void draw(Device::Painter step);
  void withCanvas(const Device::Painter& painter) const;

  std::shared_ptr<Device> device_;
  NativeFont font_;
  Color color_ = Color::Neutral;
  std::map<int, Drawing> drawings_;
  Drawing* recording_ = nullptr;
  int lastDrawing_ = 0;
};

}  // namespace kreto::gui
