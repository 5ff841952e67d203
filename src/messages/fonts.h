#pragma once

// Fonts for dialogs. Each has the Central European code page, 238, unless the caller names another.

#include <memory>
#include <string>

#include "runtime/gui/window.h"

namespace kreto::messages {

using Font = std::shared_ptr<gui::XbpFont>;

/// A font; by default 8-point "Tahoma" in code page 238, without a style.
Font FONT_CODEPAGE(Opt<double> points = {}, Opt<std::string> family = {}, Opt<int> codePage = {},
                   Opt<bool> bold = {}, Opt<bool> italic = {}, Opt<bool> underscore = {});

/// Gives a window, by default the application window, the font that `FONT_CODEPAGE` makes of the
/// other arguments. The result, which a visible variable `ofo` receives too, is the font that it
/// had.
Font FONT_CHANGE(gui::Part window = {}, Opt<double> points = {}, Opt<std::string> family = {},
                 Opt<int> codePage = {}, Opt<bool> bold = {}, Opt<bool> italic = {},
                 Opt<bool> underscore = {});

/// The compound name of a font, such as "10.Arial Bold".
std::string FONT_NAME(const gui::XbpFont& font);

/// A font by the size of its character cell in pixels; by default bold "Verdana", 20 high and 10
/// wide.
Font SRLFONT(Opt<int> height = {}, Opt<int> width = {}, Opt<std::string> family = {},
             Opt<bool> bold = {}, Opt<bool> italic = {}, Opt<bool> underscore = {});

/// A font by its point size; by default 14-point bold "Verdana".
Font SRFONT(Opt<double> points = {}, Opt<std::string> family = {}, Opt<bool> bold = {},
            Opt<bool> italic = {}, Opt<bool> underscore = {});

/// `SRFONT` for a presentation space. Every font suits every space, so the first argument may be
/// omitted.
Font SRFONTOPS(std::shared_ptr<gui::XbpPresSpace> space = {}, Opt<double> points = {},
               Opt<std::string> family = {}, Opt<bool> bold = {}, Opt<bool> italic = {},
               Opt<bool> underscore = {});

}  // namespace kreto::messages
