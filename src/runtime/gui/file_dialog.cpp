/*
 * Runs the Windows dialog for opening a file as a blocking call owned by the active window, and
 * restores the current folder on the way out.
 */
#include "runtime/gui/file_dialog.h"

#include <windows.h>
// The next header needs the one before it.
#include <commdlg.h>

#include "common/error.h"
#include "common/scope_exit.h"
#include "common/text.h"
#include "runtime/system/files.h"
#include "runtime/system/library.h"

namespace kreto::gui {

Opt<std::string> chooseFileToOpen(std::string_view folder) {
  // The dialog moves the current folder as the user browses.
  const ScopeExit goBack([before = currentFolder()] {
    if (!setCurrentFolder(before)) fail("cannot return to the folder " + before);
  });

  const std::wstring start = toWide(folder);
  // Empty at the start, since the dialog would show the buffer's content as the file name.
  wchar_t path[MAX_PATH] = L"";
  OPENFILENAMEW request{.lStructSize = sizeof request,
                        .hwndOwner = GetActiveWindow(),
                        .lpstrFilter = L"*.*\0*.*\0",
                        .lpstrFile = path,
                        .nMaxFile = MAX_PATH,
                        .lpstrInitialDir = start.c_str(),
                        .Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY};
  // False after Cancel and on an error alike; both give an empty result.
  if (!KRETO_LAZY("comdlg32.dll", GetOpenFileNameW)(&request)) return {};
  return fromWide(path);
}

}  // namespace kreto::gui
