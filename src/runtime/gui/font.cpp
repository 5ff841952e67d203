#include "runtime/gui/font.h"

#include <algorithm>
#include <mutex>
#include <span>

#include "common/class_builder.h"
#include "common/scope_exit.h"
#include "common/text.h"
#include "runtime/gui/native.h"

namespace kreto::gui {
namespace {

struct StyleWord {
  std::string_view word;
  bool FontStyle::*flag;
};

// The leading space keeps a family such as "Semibold" whole. `compoundName` appends the words in
// this order, while `parse` takes them in any.
constexpr StyleWord kStyleWords[] = {
    {" Bold", &FontStyle::bold},
    {" Italic", &FontStyle::italic},
    {" Underscore", &FontStyle::underscore},
};

constexpr const char* kNarrowFaces[] = {"Arial Narrow", "Liberation Sans Narrow",
                                        "DejaVu Sans Condensed", "Tahoma"};
// Liberation Mono comes last: in an edit it loses the tops of Č, Š and Ž.
constexpr const char* kFixedFaces[] = {"Consolas", "Courier New", "DejaVu Sans Mono",
                                       "Liberation Mono"};
constexpr const char* kSansFaces[] = {"Microsoft Sans Serif", "Tahoma", "Liberation Sans"};

struct Fallback {
  std::string_view family;
  /// The best first.
  std::span<const char* const> standIns;
};

constexpr Fallback kFallbacks[] = {
    {"Archivo Narrow", kNarrowFaces},
    {"Arial Narrow", kNarrowFaces},
    {"Consolas", kFixedFaces},
    {"Courier", kFixedFaces},
    {"Courier New", kFixedFaces},
    {"Lucida Console", kFixedFaces},
    {"Helv", kSansFaces},
    {"Verdana", kSansFaces},
    {"", kSansFaces},
};

/// Takes one style word off the end of the family name.
bool takeStyleWord(FontStyle& style) {
  for (const auto& [word, flag] : kStyleWords) {
    if (!upper(style.familyName).ends_with(upper(word))) continue;
    style.familyName = trim(style.familyName.substr(0, style.familyName.size() - word.size()));
    style.*flag = true;
    return true;
  }
  return false;
}

void setFace(LOGFONTW& font, std::string_view family) {
  // `copy` writes no terminator. The structure must come in zeroed, and one character less than
  // the array holds is copied, so that a zero always follows the name.
  toWide(family).copy(font.lfFaceName, LF_FACESIZE - 1);
}

template <class Question>
auto askScreen(Question question) {
  const HDC screen = GetDC(nullptr);
  const ScopeExit release([&] { ReleaseDC(nullptr, screen); });
  return question(screen);
}

/// Raster fonts do not count: they neither scale nor print, and may lack our letters.
bool isInstalled(std::string_view family) {
  if (family.empty()) return false;
  LOGFONTW wanted{.lfCharSet = DEFAULT_CHARSET};
  setFace(wanted, family);
  struct Search {
    static int CALLBACK visit(const LOGFONTW*, const TEXTMETRICW*, DWORD type, LPARAM found) {
      // TRUE goes on to the next font, FALSE ends the enumeration.
      if (type & RASTER_FONTTYPE) return TRUE;
      *reinterpret_cast<bool*>(found) = true;
      return FALSE;
    }
  };
  bool found = false;
  askScreen([&](HDC screen) {
    return EnumFontFamiliesExW(screen, &wanted, Search::visit, reinterpret_cast<LPARAM>(&found), 0);
  });
  return found;
}

std::string chooseFace(std::string_view family) {
  for (const Fallback& fallback : kFallbacks) {
    if (!equalsIgnoringCase(fallback.family, family) || isInstalled(family)) continue;
    const auto standIn = std::ranges::find_if(fallback.standIns, isInstalled);
    if (standIn != fallback.standIns.end()) return *standIn;
  }
  return std::string(family);
}

std::string faceFor(const std::string& family) {
  struct Chosen {
    std::mutex mutex;
    NameMap<std::string> faces;
  };
  static auto& chosen = *new Chosen;
  // Held during the search too, so two threads never look up the same family twice. A font that is
  // installed later is not noticed for a family already asked for.
  const std::scoped_lock lock(chosen.mutex);
  const auto [entry, isNew] = chosen.faces.try_emplace(family);
  if (isNew) entry->second = chooseFace(family);
  return entry->second;
}

/// The stand-ins for Consolas have wider letters, and would not fit where it does.
double standInScale(std::string_view family, std::string_view face) {
  constexpr double kConsolasToOthers = 0.55 / 0.6;
  return equalsIgnoringCase(family, "Consolas") && family != face ? kConsolasToOthers : 1;
}

int screenDotsPerInch() {
  static const int dots = askScreen([](HDC screen) { return GetDeviceCaps(screen, LOGPIXELSY); });
  return dots;
}

}  // namespace

FontStyle FontStyle::parse(std::string_view compoundName) {
  FontStyle style;
  const size_t nameStart =
      std::min(compoundName.find_first_not_of(" .0123456789"), compoundName.size());
  // The last dot before the name ends the size, so a size may have a fraction: in "8.5.Arial" the
  // name starts at 4, the dot is at 3 and the size is 8.5. Without such a dot the size stays 0.
  const size_t stop = compoundName.substr(0, nameStart).rfind('.');
  if (stop != std::string_view::npos) {
    style.nominalPointSize = Number::parse(compoundName.substr(0, stop)).value();
    compoundName.remove_prefix(stop + 1);
  }
  // Dots may also separate the words: "10.Arial.Bold" leaves "Arial Bold".
  style.familyName = trim(replaceAll(compoundName, ".", " "));
  // From "Arial Bold Italic" the first round takes Italic, the second Bold, and the third finds
  // nothing and ends the loop.
  while (takeStyleWord(style)) {
  }
  return style;
}

std::string FontStyle::compoundName() const {
  std::string name = familyName;
  for (const auto& [word, flag] : kStyleWords) {
    if (this->*flag) name += word;
  }
  return name;
}

std::string FontStyle::fullName() const {
  return Number(nominalPointSize).text() + "." + compoundName();
}

XbpFont& XbpFont::configure(Opt<std::string_view> compoundName) {
  if (!compoundName) return *this;
  const FontStyle named = parse(*compoundName);
  familyName = named.familyName;
  if (named.nominalPointSize > 0) nominalPointSize = named.nominalPointSize;
  // Styles are only added: "Arial" given to a bold font leaves it bold.
  for (const auto& [word, flag] : kStyleWords) this->*flag |= named.*flag;
  return *this;
}

const Class& XbpFont::staticClass() {
  // `create` and `configure` are one method, and `destroy` has nothing to release, since the
  // object holds no Windows font.
  static const Class& table =
      ClassBuilder<XbpFont>("XbpFont")
          .constructor<>()
          .variable("familyName", &XbpFont::familyName)
          .variable("nominalPointSize", &XbpFont::nominalPointSize)
          .variable("height", &XbpFont::height)
          .variable("width", &XbpFont::width)
          .variable("bold", &XbpFont::bold)
          .variable("italic", &XbpFont::italic)
          .variable("underscore", &XbpFont::underscore)
          .variable("fixed", &XbpFont::fixed)
          .variable("generic", &XbpFont::generic)
          .variable("codePage", &XbpFont::codePage)
          .readOnly("compoundName", &XbpFont::compoundName)
          .method("create", &XbpFont::configure)
          .method("configure", &XbpFont::configure)
          .method("destroy", [](XbpFont& font) -> XbpFont& { return font; });
  return table;
}

NativeFont realize(const FontStyle& style, Opt<int> dotsPerInch) {
  constexpr double kPointsPerInch = 72;
  const std::string face = faceFor(style.familyName);
  // 10 points at 96 dots per inch are 10 * 96 / 72 = 13.33 pixels, which gives a height of -13
  // below.
  const double em = style.nominalPointSize * standInScale(style.familyName, face) *
                    dotsPerInch.value_or(screenDotsPerInch()) / kPointsPerInch;
  const bool hasPointSize = style.nominalPointSize > 0;
  // A negative height is that of the letters, a positive one that of the cell.
  LOGFONTW font{.lfHeight = hasPointSize ? -pixels(std::round(em)) : pixels(style.height),
                .lfWidth = hasPointSize ? 0 : pixels(style.width),
                .lfWeight = style.bold ? FW_BOLD : FW_NORMAL,
                .lfItalic = style.italic,
                .lfUnderline = style.underscore};
  // Only values from 0 to 255 fit the field: 238 is passed on, 1250 becomes DEFAULT_CHARSET.
  font.lfCharSet = std::in_range<BYTE>(style.codePage) ? style.codePage : DEFAULT_CHARSET;
  font.lfPitchAndFamily = style.fixed ? FIXED_PITCH | FF_MODERN : DEFAULT_PITCH;
  setFace(font, face);
  // The handle is deleted with its last holder, so whoever draws with the font has to keep the
  // pointer.
  return NativeFont(CreateFontIndirectW(&font), DeleteObject);
}

}  // namespace kreto::gui
