#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/object.h"

struct HFONT__;

namespace kreto::gui {

/// The Central European character set of Windows fonts.
inline constexpr int kCentralEuropean = 238;

/// What is asked of a font. A family that is not installed falls back to one of its kind.
struct FontStyle {
  std::string familyName;
  double nominalPointSize = 0;
  /// The character cell in pixels; it counts only when there is no point size.
  int height = 0;
  int width = 0;
  bool bold = false;
  bool italic = false;
  bool underscore = false;
  /// Asks for a fixed pitch.
  bool fixed = false;
  /// Any font that comes close will do.
  bool generic = false;
  int codePage = kCentralEuropean;

  /// From a compound font name, such as "10.Arial Bold". Size and styles may be left out.
  static FontStyle parse(std::string_view compoundName);

  /// The family with its style words: "Arial Bold".
  std::string compoundName() const;
  /// The same after the point size: "10.Arial Bold".
  std::string fullName() const;
};

/// A font as a host holds it. A window or presentation space takes it as it is at that moment.
class XbpFont : public Object, public FontStyle {
 public:
  XbpFont() = default;
  explicit XbpFont(FontStyle style) : FontStyle(std::move(style)) {}

  static const Class& staticClass();
  const Class& objectClass() const override { return staticClass(); }

  /// Takes the family, the size and the styles that a compound font name gives; the rest stays.
  XbpFont& configure(Opt<std::string_view> compoundName = {});
};

using NativeFont = std::shared_ptr<HFONT__>;

/// The Windows font for a device of that resolution, the screen's when omitted.
NativeFont realize(const FontStyle& style, Opt<int> dotsPerInch = {});

}  // namespace kreto::gui
