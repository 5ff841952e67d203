#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/object.h"
#include "resources/pictures.h"
#include "runtime/gui/color.h"
#include "runtime/gui/geometry.h"
#include "runtime/gui/resource.h"

struct HICON__;

namespace kreto::gui {

using NativeIcon = std::shared_ptr<HICON__>;

/// A bitmap or an icon: what a static or a push button can show. One that could not be loaded has
/// the size 0 x 0 and shows nothing.
class Image : public Object {
 public:
  Size size() const { return size_; }

  /// The picture as it is now; null when there is none.
  virtual NativeIcon toNative() const = 0;

 protected:
  Size size_;
};

class XbpBitmap : public Image {
 public:
  /// Pixels of this colour are not drawn.
  Opt<Color> transparentClr;

  static const Class& staticClass();
  const Class& objectClass() const override { return staticClass(); }

  bool load(std::string_view module, int number);
  /// The colour of the top-left pixel.
  Opt<Color> getDefaultBGColor() const;
  void makeBackgroundTransparent() { transparentClr = getDefaultBGColor(); }

  NativeIcon toNative() const override;

 private:
  /// 0xRRGGBB, row by row from the top.
  std::vector<std::uint32_t> pixels_;
};

/// The icons of the system. Any other number is an icon resource of the host program.
enum class Icon {
  Information = 11,
  Question,
  Error,
  Warning,
  NotAllowed = 18,
  File,
  Folder,
  SeveralFiles,
  Program,
};

bool isSystemIcon(Icon icon);

/// An icon of 32 x 32.
class XbpIcon : public Image {
 public:
  static constexpr int kSide = 32;

  static const Class& staticClass();
  const Class& objectClass() const override { return staticClass(); }

  bool load(std::string_view module, int number);
  bool load(Icon icon);

  NativeIcon toNative() const override { return icon_; }

 private:
  bool take(HICON__* icon);

  NativeIcon icon_;
};

std::shared_ptr<XbpBitmap> loadBitmap(std::string_view module, int number);
/// A bitmap of the library, with its background transparent.
std::shared_ptr<XbpBitmap> loadPicture(Picture picture);

std::shared_ptr<XbpIcon> loadIcon(Icon icon);
std::shared_ptr<XbpIcon> loadIcon(LibraryIcon icon);

/// What a caption that is no text shows: itself if it is an image, the host program's bitmap if it
/// is a number. Null for anything else.
std::shared_ptr<Image> imageOf(const Value& caption);

}  // namespace kreto::gui
