#include "runtime/gui/image.h"

#include <algorithm>

#include "common/class_builder.h"
#include "runtime/gui/native.h"
#include "runtime/system/handle.h"

namespace kreto::gui {
namespace {

using OwnedBitmap = Owned<HBITMAP, DeleteObject>;

constexpr std::uint32_t kColorBits = 0xFFFFFF;
constexpr std::uint32_t kOpaque = 0xFF000000;

struct SystemIcon {
  Icon icon;
  /// Null for one of the pictures that Windows hands out by itself.
  const char* module;
  int number;
};

constexpr char kShell[] = "SHELL32.DLL";

constexpr SystemIcon kSystemIcons[] = {
    {Icon::Information, nullptr, 32516}, {Icon::Question, nullptr, 32514},
    {Icon::Error, nullptr, 32513},       {Icon::Warning, nullptr, 32515},
    {Icon::NotAllowed, nullptr, 32648},  {Icon::File, kShell, 1},
    {Icon::Folder, kShell, 4},           {Icon::SeveralFiles, kShell, 133},
    {Icon::Program, kShell, 3},
};

const SystemIcon* findSystemIcon(Icon icon) {
  const auto found = std::ranges::find(kSystemIcons, icon, &SystemIcon::icon);
  return found == std::end(kSystemIcons) ? nullptr : found;
}

std::vector<std::uint32_t> readPixels(HBITMAP bitmap, int width, int height) {
  // A negative height puts the top row first.
  BITMAPINFO format{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                  .biWidth = width,
                                  .biHeight = -height,
                                  .biPlanes = 1,
                                  .biBitCount = 32}};
  std::vector<std::uint32_t> all(static_cast<size_t>(width) * height);
  const Owned<HDC, DeleteDC> context(CreateCompatibleDC(nullptr));
  if (!GetDIBits(context.get(), bitmap, 0, height, all.data(), &format, DIB_RGB_COLORS)) return {};
  for (std::uint32_t& pixel : all) pixel &= kColorBits;
  return all;
}

/// What the tables of both classes share. Nothing needs to be created or destroyed.
template <class T>
ClassBuilder<T> imageClass(std::string name) {
  const auto itself = [](T& image) -> T& { return image; };
  return ClassBuilder<T>(std::move(name))
      .template constructor<>()
      .readOnly("xSize", [](T& image) { return image.size().width; })
      .readOnly("ySize", [](T& image) { return image.size().height; })
      .method("create", itself)
      .method("destroy", itself)
      .method("load", [](T& image, Opt<std::string_view> module, int number) {
        return image.load(module.value_or(kHostProgram), number);
      });
}

}  // namespace

bool XbpBitmap::load(std::string_view module, int number) {
  const HMODULE holder = resourceModule(module);
  if (!holder) return false;
  const OwnedBitmap bitmap(static_cast<HBITMAP>(
      LoadImageW(holder, resourceName(number), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
  BITMAP facts;
  if (!bitmap || !GetObjectW(bitmap.get(), sizeof facts, &facts)) return false;
  pixels_ = readPixels(bitmap.get(), facts.bmWidth, facts.bmHeight);
  size_ = pixels_.empty() ? Size() : sizeOf({0, 0, facts.bmWidth, facts.bmHeight});
  return !pixels_.empty();
}

Opt<Color> XbpBitmap::getDefaultBGColor() const {
  if (pixels_.empty()) return {};
  return Color{kRgbMark | static_cast<int>(pixels_.front())};
}

// An icon is the one kind of picture that the controls of Windows draw with holes in it.
NativeIcon XbpBitmap::toNative() const {
  if (pixels_.empty()) return nullptr;
  const int width = pixels(size_.width);
  const int height = pixels(size_.height);
  const size_t maskRow = (width + 15) / 16 * 2;
  const std::uint32_t hole =
      transparentClr ? static_cast<std::uint32_t>(resolve(*transparentClr)) & kColorBits : kOpaque;

  std::vector<std::uint32_t> colors(pixels_.size());
  std::vector<std::uint8_t> mask(maskRow * height);
  for (size_t i = 0; i < pixels_.size(); ++i) {
    const size_t column = i % width;
    if (pixels_[i] == hole) {
      mask[i / width * maskRow + column / 8] |= 0x80 >> column % 8;
    } else {
      colors[i] = pixels_[i] | kOpaque;
    }
  }
  const OwnedBitmap colorBitmap(CreateBitmap(width, height, 1, 32, colors.data()));
  const OwnedBitmap maskBitmap(CreateBitmap(width, height, 1, 1, mask.data()));
  ICONINFO parts{.fIcon = TRUE, .hbmMask = maskBitmap.get(), .hbmColor = colorBitmap.get()};
  return NativeIcon(CreateIconIndirect(&parts), DestroyIcon);
}

const Class& XbpBitmap::staticClass() {
  static const Class& table = imageClass<XbpBitmap>("XbpBitmap")
                                  .variable("transparentClr", &XbpBitmap::transparentClr)
                                  .method("getDefaultBGColor", &XbpBitmap::getDefaultBGColor);
  return table;
}

bool isSystemIcon(Icon icon) { return findSystemIcon(icon) != nullptr; }

bool XbpIcon::load(std::string_view module, int number) {
  const HMODULE holder = resourceModule(module);
  return holder && take(static_cast<HICON>(
                       LoadImageW(holder, resourceName(number), IMAGE_ICON, kSide, kSide, 0)));
}

bool XbpIcon::load(Icon icon) {
  const SystemIcon* system = findSystemIcon(icon);
  if (!system) return load(kHostProgram, static_cast<int>(icon));
  if (system->module) return load(system->module, system->number);
  const wchar_t* name = resourceName(system->number);
  // Windows has the not-allowed sign as a mouse pointer only.
  return take(
      CopyIcon(icon == Icon::NotAllowed ? LoadCursorW(nullptr, name) : LoadIconW(nullptr, name)));
}

bool XbpIcon::take(HICON__* icon) {
  if (!icon) return false;
  icon_ = NativeIcon(icon, DestroyIcon);
  size_ = {kSide, kSide};
  return true;
}

const Class& XbpIcon::staticClass() {
  static const Class& table = imageClass<XbpIcon>("XbpIcon");
  return table;
}

std::shared_ptr<XbpBitmap> loadBitmap(std::string_view module, int number) {
  auto bitmap = std::make_shared<XbpBitmap>();
  bitmap->load(module, number);
  return bitmap;
}

std::shared_ptr<XbpBitmap> loadPicture(Picture picture) {
  auto bitmap = loadBitmap(kLibraryFile, static_cast<int>(picture));
  bitmap->makeBackgroundTransparent();
  return bitmap;
}

std::shared_ptr<XbpIcon> loadIcon(Icon icon) {
  auto loaded = std::make_shared<XbpIcon>();
  loaded->load(icon);
  return loaded;
}

std::shared_ptr<XbpIcon> loadIcon(LibraryIcon icon) {
  auto loaded = std::make_shared<XbpIcon>();
  loaded->load(kLibraryFile, static_cast<int>(icon));
  return loaded;
}

std::shared_ptr<Image> imageOf(const Value& caption) {
  if (caption.isNumber()) return loadBitmap(kHostProgram, caption.asInt());
  return caption.objectOf<Image>();
}

}  // namespace kreto::gui
