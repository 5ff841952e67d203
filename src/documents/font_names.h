#pragma once

// Compound font names, such as "10.Arial Bold".

#include <memory>
#include <string>
#include <string_view>

#include "runtime/gui/font.h"
#include "runtime/gui/pres_space.h"

namespace kreto::documents {

/// Gives `font` the size, family and styles of a compound name and the code page (default 238), and
/// returns it. No style is taken away, and Arial stands for "MS Sans Serif" and "MS Serif". With a
/// presentation space, the family "Terminal" gives a new font of fixed pitch instead.
std::shared_ptr<gui::XbpFont> C_FONTCONFIGURE(gui::XbpFont& font, std::string_view name,
                                              Opt<int> codePage = {},
                                              std::shared_ptr<gui::XbpPresSpace> space = {});

inline constexpr char kDefaultFontName[] = "8.Arial";

/// The name without the usual spellings of " Bold", " Italic" and " Underscore".
std::string withoutStyleWords(std::string_view name);

/// The font of that name, with the default's size or family in place of one that cannot be read.
gui::FontStyle readableFont(std::string_view name);

}  // namespace kreto::documents
