/*
 * Shows the Windows font dialog and turns the answer into an `XbpFont`. The wanted family and size
 * go through `realize`, whose font is read back as the preselection, and the title reaches the
 * dialog through a hook.
 */
#include "runtime/gui/font_dialog.h"

#include <windows.h>
// After windows.h, which it builds on.
#include <commdlg.h>

#include "common/class_builder.h"
#include "common/text.h"
#include "runtime/gui/native.h"
#include "runtime/system/library.h"

namespace kreto::gui {
namespace {

/// The dialog takes a title only once it exists.
UINT_PTR CALLBACK putTitle(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
  // FALSE leaves the message to the dialog's own procedure.
  if (message != WM_INITDIALOG) return FALSE;
  // For this message `lParam` points to the request that `display` filled in. The title it refers
  // to is a local variable there, which lives as long as the dialog runs.
  const auto& request = *reinterpret_cast<const CHOOSEFONTW*>(lParam);
  const auto& title = *reinterpret_cast<const std::wstring*>(request.lCustData);
  if (!title.empty()) SetWindowTextW(dialog, title.c_str());
  return TRUE;
}

}  // namespace

std::shared_ptr<XbpFont> XbpFontDialog::display() const {
  LOGFONTW font{};
  const NativeFont preset =
      realize({.familyName = familyName, .nominalPointSize = nominalPointSize});
  GetObjectW(preset.get(), sizeof font, &font);

  const std::wstring wideTitle = toWide(title);
  CHOOSEFONTW request{.lStructSize = sizeof request,
                      .hwndOwner = GetActiveWindow(),
                      .lpLogFont = &font,
                      .Flags = CF_SCREENFONTS | CF_NOVERTFONTS | CF_EFFECTS |
                               CF_INITTOLOGFONTSTRUCT | CF_ENABLEHOOK,
                      .lCustData = reinterpret_cast<LPARAM>(&wideTitle),
                      .lpfnHook = putTitle};
  if (!KRETO_LAZY("comdlg32.dll", ChooseFontW)(&request)) {
    // `ChooseFontW` gives false for Cancel and for a failure; a code of 0 means Cancel.
    const DWORD code = KRETO_LAZY("comdlg32.dll", CommDlgExtendedError)();
    if (code == 0) return nullptr;
    fail(Error{.description = "the font dialog cannot be shown", .systemCode = code});
  }

  // The dialog counts in tenths of a point: 98 is 9.8 and is rounded to 10.
  constexpr double kTenths = 10;
  // `FontStyle` knows just bold or not, so weights from semibold up count as bold.
  return std::make_shared<XbpFont>(
      FontStyle{.familyName = fromWide(font.lfFaceName),
                .nominalPointSize = std::round(request.iPointSize / kTenths),
                .bold = font.lfWeight >= FW_SEMIBOLD,
                .italic = font.lfItalic != 0,
                .underscore = font.lfUnderline != 0});
}

const Class& XbpFontDialog::staticClass() {
  // No window or handle outlives `display`, so `create` and `destroy` have nothing to do.
  constexpr auto kItself = [](XbpFontDialog& dialog) -> XbpFontDialog& { return dialog; };
  static const Class& table = ClassBuilder<XbpFontDialog>("XbpFontDialog")
                                  .constructor<>()
                                  .variable("title", &XbpFontDialog::title)
                                  .variable("familyName", &XbpFontDialog::familyName)
                                  .variable("nominalPointSize", &XbpFontDialog::nominalPointSize)
                                  .method("create", kItself)
                                  .method("display", &XbpFontDialog::display)
                                  .method("destroy", kItself);
  return table;
}

}  // namespace kreto::gui
