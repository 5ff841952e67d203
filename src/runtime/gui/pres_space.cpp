#include "runtime/gui/pres_space.h"

#include <algorithm>
#include <numeric>

#include "common/class_builder.h"
#include "common/scope_exit.h"
#include "common/text.h"
#include "runtime/gui/native.h"

namespace kreto::gui {
namespace {

/// Windows refuses a longer text as a whole, and no device is wide enough to show the rest.
constexpr size_t kLongestLine = 8192;

std::wstring drawable(std::string_view text) { return toWide(text.substr(0, kLongestLine)); }

/// Has the canvas use a font while the guard lives.
[[nodiscard]] auto useFont(const Canvas& canvas, const NativeFont& font) {
  const HGDIOBJ previous =
      SelectObject(canvas.context, font ? font.get() : GetStockObject(DEFAULT_GUI_FONT));
  return ScopeExit([&canvas, previous] { SelectObject(canvas.context, previous); });
}

/// The width of each character as it is measured. Left to itself, a device may step by the widths
/// of hinted glyphs, and a long line would then outgrow its box.
std::vector<int> advances(const Canvas& canvas, const std::wstring& line) {
  std::vector<int> widths(line.size());
  SIZE whole;
  GetTextExtentExPointW(canvas.context, line.data(), static_cast<int>(line.size()), 0, nullptr,
                        widths.data(), &whole);
  std::adjacent_difference(widths.begin(), widths.end(), widths.begin());
  return widths;
}

}  // namespace

XbpPresSpace& XbpPresSpace::configure(std::shared_ptr<Device> device) {
  device_ = std::move(device);
  font_.reset();
  drawings_.clear();
  return *this;
}

void XbpPresSpace::setFont(const FontStyle& style) {
  withCanvas([&](const Canvas& canvas) {
    font_ = realize(style, GetDeviceCaps(canvas.context, LOGPIXELSY));
  });
}

TextBox XbpPresSpace::textBox(std::string_view text) const {
  const std::wstring line = drawable(text);
  TextBox box;
  withCanvas([&](const Canvas& canvas) {
    const auto font = useFont(canvas, font_);
    SIZE extent{};
    TEXTMETRICW metrics{};
    GetTextExtentPoint32W(canvas.context, line.data(), static_cast<int>(line.size()), &extent);
    GetTextMetricsW(canvas.context, &metrics);
    box = {.width = extent.cx / canvas.scale.width,
           .ascent = metrics.tmAscent / canvas.scale.height,
           .descent = metrics.tmDescent / canvas.scale.height};
  });
  return box;
}

void XbpPresSpace::drawText(Point start, std::string_view text) {
  draw([start, line = drawable(text), typeface = font_, color = color_](const Canvas& canvas) {
    const auto font = useFont(canvas, typeface);
    const POINT at = canvas.toDevice(start);
    SetBkMode(canvas.context, TRANSPARENT);
    SetTextAlign(canvas.context, TA_LEFT | TA_BASELINE);
    SetTextColor(canvas.context, toNative(color));
    ExtTextOutW(canvas.context, at.x, at.y, 0, nullptr, line.data(), static_cast<UINT>(line.size()),
                advances(canvas, line).data());
  });
}

void XbpPresSpace::fillBox(Point lowerLeft, Point upperRight) {
  draw([lowerLeft, upperRight, color = color_](const Canvas& canvas) {
    const POINT a = canvas.toDevice(lowerLeft);
    const POINT b = canvas.toDevice(upperRight);
    const RECT box{std::min(a.x, b.x), std::min(a.y, b.y) - 1, std::max(a.x, b.x) + 1,
                   std::max(a.y, b.y)};
    fillRectangle(canvas.context, box, color);
  });
}

int XbpPresSpace::record(const std::function<void()>& steps) {
  Drawing drawing;
  const ScopeExit stop([this, outer = std::exchange(recording_, &drawing)] { recording_ = outer; });
  steps();
  drawings_[++lastDrawing_] = std::move(drawing);
  return lastDrawing_;
}

void XbpPresSpace::replay(int drawing) {
  const auto found = drawings_.find(drawing);
  if (found == drawings_.end()) return;
  const Drawing& steps = found->second;
  if (recording_) {
    recording_->insert(recording_->end(), steps.begin(), steps.end());
    return;
  }
  withCanvas([&](const Canvas& canvas) {
    for (const auto& step : steps) step(canvas);
  });
}

void XbpPresSpace::draw(Device::Painter step) {
  if (recording_) {
    recording_->push_back(std::move(step));
  } else {
    withCanvas(step);
  }
}

void XbpPresSpace::withCanvas(const Device::Painter& painter) const {
  if (device_) device_->withCanvas(painter);
}

const Class& XbpPresSpace::staticClass() {
  using Space = XbpPresSpace;
  static const Class& table =
      ClassBuilder<Space>("XbpPresSpace")
          .constructor<>()
          .method("create", &Space::configure)
          .method("configure", &Space::configure)
          .method("destroy", [](Space& space) -> Space& { return space.configure(); })
          .method("device", &Space::device)
          .method("setFont", [](Space& space, XbpFont& font) { space.setFont(font); })
          .method("setColor", &Space::setColor)
          .method("textSize",
                  [](Space& space, std::string_view text) { return space.textBox(text).size(); })
          .method("drawText", &Space::drawText)
          .method("fillBox", &Space::fillBox)
          .method("record",
                  [](Space& space, const Block& steps) { return space.record([&] { steps(); }); })
          .method("replay", &Space::replay)
          .method("discard", &Space::discard);
  return table;
}

}  // namespace kreto::gui
