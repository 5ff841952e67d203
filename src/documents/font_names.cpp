/*
 * Takes compound font names apart into size, family and styles. `C_FONTCONFIGURE` writes the parts
 * into an existing font object or a new one, while `readableFont` gives a plain description and
 * replaces unusable parts by those of the default font. Style words are removed before the family
 * is read, or they would become part of it.
 */
#include "documents/font_names.h"

#include <algorithm>

#include "common/text.h"
#include "documents/tokens.h"

namespace kreto::documents {
namespace {

using gui::FontStyle;
using gui::XbpFont;

// Replacement goes by exact spelling, so each usual mix of cases has its own entry. The leading
// space goes with the word.
constexpr std::string_view kStyleSpellings[] = {
    " UNDERSCORE", " Underscore", " UnderScore", " underscore", " BOLD",
    " Bold",       " bold",       " ITALIC",     " Italic",     " italic",
};

constexpr std::pair<const char*, bool FontStyle::*> kStyles[] = {
    {" UNDERSCORE", &FontStyle::underscore},
    {" BOLD", &FontStyle::bold},
    {" ITALIC", &FontStyle::italic},
};

constexpr std::string_view kFamiliesShownAsArial[] = {"MS Sans Serif", "MS Serif"};

constexpr double kSmallestPointSize = 4;
constexpr double kLargestPointSize = 144;

// The parameter is unsigned because, where `char` is signed, letters above 127 would be negative
// and pass for control characters.
bool isControl(unsigned char character) { return character < ' '; }

}  // namespace

std::shared_ptr<XbpFont> C_FONTCONFIGURE(XbpFont& font, std::string_view name, Opt<int> codePage,
                                         std::shared_ptr<gui::XbpPresSpace> space) {
  std::string plain = withoutStyleWords(name);
  // "10.MS Sans Serif Bold" is "10.MS Sans Serif" before this loop and "10.Arial" after it; bold
  // is found later in the untouched `name`.
  for (const auto family : kFamiliesShownAsArial) plain = replaceAll(plain, family, "Arial");
  font.familyName = replaceAll(trim(C_TOKEN(plain, ".", 2)), "  ", " ");
  font.nominalPointSize = Number::parse(C_TOKEN(plain, ".", 1)).value();
  font.generic = true;

  // The font must already be owned by a shared pointer, or `shared_from_this` throws.
  auto result = std::static_pointer_cast<XbpFont>(font.shared_from_this());
  if (space && equalsIgnoringCase(font.familyName, "Terminal")) {
    result = std::make_shared<XbpFont>(FontStyle{.familyName = font.familyName,
                                                 .nominalPointSize = font.nominalPointSize,
                                                 .fixed = true,
                                                 .generic = true});
  }
  result->codePage = codePage.value_or(gui::kCentralEuropean);
  // Stops become spaces so that a style right after one is found too: "10.Arial.Bold" gives "10
  // ARIAL BOLD", which contains " BOLD".
  const std::string words = replaceAll(upper(name), ".", " ");
  for (const auto& [word, flag] : kStyles) (*result).*flag |= contains(words, word);
  return result;
}

std::string withoutStyleWords(std::string_view name) {
  std::string plain(name);
  for (const auto spelling : kStyleSpellings) plain = replaceAll(plain, spelling, "");
  return plain;
}

FontStyle readableFont(std::string_view name) {
  const FontStyle fallback = FontStyle::parse(kDefaultFontName);
  // The name ends at the first control character, so a line end after it does not get into the
  // family.
  FontStyle font = FontStyle::parse({name.begin(), std::ranges::find_if(name, isControl)});
  if (font.familyName.empty()) font.familyName = fallback.familyName;
  // Both limits are allowed: 4 and 144 stay, while 3 becomes 8.
  if (font.nominalPointSize < kSmallestPointSize || font.nominalPointSize > kLargestPointSize) {
    font.nominalPointSize = fallback.nominalPointSize;
  }
  return font;
}

}  // namespace kreto::documents
