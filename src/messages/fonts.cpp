#include "messages/fonts.h"

#include "common/memory_variables.h"
#include "common/routine.h"
#include "runtime/gui/desktop.h"

namespace kreto::messages {

Font FONT_CODEPAGE(Opt<double> points, Opt<std::string> family, Opt<int> codePage, Opt<bool> bold,
                   Opt<bool> italic, Opt<bool> underscore) {
  return std::make_shared<gui::XbpFont>(
      gui::FontStyle{.familyName = family.value_or("Tahoma"),
                     .nominalPointSize = points.value_or(8),
                     .bold = bold.value_or(false),
                     .italic = italic.value_or(false),
                     .underscore = underscore.value_or(false),
                     .generic = true,
                     .codePage = codePage.value_or(gui::kCentralEuropean)});
}

Font FONT_CHANGE(gui::Part window, Opt<double> points, Opt<std::string> family, Opt<int> codePage,
                 Opt<bool> bold, Opt<bool> italic, Opt<bool> underscore) {
  const Routine routine;
  if (!window) window = gui::appWindow();
  const auto previous = std::make_shared<gui::XbpFont>(window->font());
  window->setFont(*FONT_CODEPAGE(points, family, codePage, bold, italic, underscore));
  memvar::assign("ofo", previous);
  return previous;
}

std::string FONT_NAME(const gui::XbpFont& font) { return font.fullName(); }

Font SRLFONT(Opt<int> height, Opt<int> width, Opt<std::string> family, Opt<bool> bold,
             Opt<bool> italic, Opt<bool> underscore) {
  const Font font = SRFONT(0, family, bold, italic, underscore);
  font->height = height.value_or(20);
  font->width = width.value_or(10);
  return font;
}

Font SRFONT(Opt<double> points, Opt<std::string> family, Opt<bool> bold, Opt<bool> italic,
            Opt<bool> underscore) {
  return std::make_shared<gui::XbpFont>(gui::FontStyle{.familyName = family.value_or("Verdana"),
                                                       .nominalPointSize = points.value_or(14),
                                                       .bold = bold.value_or(true),
                                                       .italic = italic.value_or(false),
                                                       .underscore = underscore.value_or(false)});
}

Font SRFONTOPS(std::shared_ptr<gui::XbpPresSpace>, Opt<double> points, Opt<std::string> family,
               Opt<bool> bold, Opt<bool> italic, Opt<bool> underscore) {
  return SRFONT(points, family, bold, italic, underscore);
}

}  // namespace kreto::messages
