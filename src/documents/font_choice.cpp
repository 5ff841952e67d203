/*
 * Lets the user choose a font and keeps the choice as a compound name in a small file.
 * `FONT_DIALOG` wraps `C_POPFONT` and writes its result, which `FONT_ZA_UPOTREBU` later reads
 * back.
 */
#include "documents/font_choice.h"

#include "common/routine.h"
#include "common/scope_exit.h"
#include "common/text.h"
#include "documents/event_filter.h"
#include "documents/font_names.h"
#include "documents/report_file.h"
#include "runtime/gui/focus.h"
#include "runtime/gui/font_dialog.h"
#include "runtime/system/files.h"

namespace kreto::documents {
namespace {

constexpr char kFontFile[] = "font";

}  // namespace

std::string FONT_ZA_UPOTREBU() {
  // An absent file is treated like a blank one, and both lead to the default.
  const std::string saved = readFile(kFontFile).value_or("");
  return isBlank(saved) ? kDefaultFontName : trim(saved);
}

void FONT_DIALOG(Opt<std::string> proposed, const Value&, Opt<std::string> title) {
  const Routine routine;
  Value chosen;
  const std::string name = C_POPFONT(proposed, chosen, title.value_or("Izaberi font::"));
  // An empty name means no choice, so the font saved earlier stays.
  if (!name.empty()) writeOrReport(kFontFile, name);
}

std::string C_POPFONT(Opt<std::string> proposed, Value& chosen, Opt<std::string> title) {
  const Routine routine;
  // The focus is noted now and given back on every way out.
  const ScopeExit giveFocusBack([focus = gui::appFocus()] { gui::setAppFocus(focus); });

  const std::string preset = trim(withoutStyleWords(proposed.value_or(kDefaultFontName)));
  const size_t stop = preset.find('.');
  gui::XbpFontDialog dialog;
  dialog.title = title.value_or("Choose a Font");
  dialog.nominalPointSize = Number::parse(preset).value();
  // "10.Arial Bold" has lost " Bold" by now, which leaves size 10 and family "Arial". Without a
  // stop the whole text is the family.
  dialog.familyName = stop == preset.npos ? preset : preset.substr(stop + 1);

  std::shared_ptr<gui::XbpFont> font;
  attempt([&] {
    font = dialog.display();
    chosen = font;
    C_CLEAREVENTS();
  });
  return font ? font->fullName() : "";
}

}  // namespace kreto::documents
