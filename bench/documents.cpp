#include <kreto/gui.h>
#include <kreto/kreto.h>
#include <windows.h>

#include "bench/bench.h"
#include "runtime/system/handle.h"
#include "support/files.h"

namespace kreto::bench {
namespace {

constexpr size_t kReportSize = 5'000'000;
constexpr char kFile[] = "C:\\PAKET\\STAMPA.TXT";
constexpr char kFont[] = "8.Liberation Mono";

std::string report() {
  std::string text;
  for (int line = 1; text.size() < kReportSize; ++line) {
    text +=
        padLeft(std::to_string(line), 6) +
        "  15.03.2022  Potraživanja od kupaca u zemlji    12.345,67         0,00  12.345,67\r\n";
  }
  return text;
}

/// The viewer finds the request to close as soon as it is on the screen.
void openViewer() {
  gui::postAppEvent({gui::Event::Close});
  VIDIGA(kFile, NIL, kFont);
}

void fillBareEdit() {
  const gui::NativeFont font = gui::realize(gui::FontStyle::parse(kFont));
  const Owned<HWND, DestroyWindow> edit(
      CreateWindowW(L"EDIT", L"", WS_POPUP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY,
                    0, 0, 1244, 633, nullptr, nullptr, nullptr, nullptr));
  SendMessageW(edit.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
  SendMessageW(edit.get(), EM_SETLIMITTEXT, 0, 0);
  if (!SetWindowTextW(edit.get(), toWide(test::readFile(kFile)).c_str())) fail("not filled");
  ShowWindow(edit.get(), SW_SHOW);
  UpdateWindow(edit.get());
}

const Row row("VIDIGA on 5 MB / bare edit control", 1.3, [] {
  test::writeFile(kFile, report());
  // Each takes seconds, over which the load of the machine changes: the two of a round share it.
  return medianPairOf(5, openViewer, fillBareEdit);
});

}  // namespace
}  // namespace kreto::bench
