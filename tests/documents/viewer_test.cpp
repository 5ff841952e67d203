#include <gmock/gmock.h>
#include <kreto/kreto.h>
#include <windows.h>
// After windows.h, which it builds on.
#include <dlgs.h>

#include "support/clipboard.h"
#include "tests/documents/documents.h"

namespace kreto::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

void editReport() { VIDIGA(NIL, NIL, NIL, NIL, NIL, true); }

int lineCount(const Window& edit) {
  return SendMessageW(static_cast<HWND>(edit.handle()), EM_GETLINECOUNT, 0, 0);
}

std::string fontOf(const Window& edit) {
  LOGFONTA font{};
  const LRESULT handle = SendMessageW(static_cast<HWND>(edit.handle()), WM_GETFONT, 0, 0);
  GetObjectA(reinterpret_cast<HFONT>(handle), sizeof font, &font);
  return std::to_string(-font.lfHeight) + " px " + font.lfFaceName;
}

/// Picks from the lists of the system's font dialog.
void chooseFont(const Window& dialog, const char* family, const char* size) {
  const auto pick = [&](int id, const char* entry) {
    const auto list = static_cast<HWND>(dialog.child(id).handle());
    SendMessageA(list, CB_SETCURSEL,
                 SendMessageA(list, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(entry)), 0);
    SendMessageA(GetParent(list), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
  };
  pick(cmb1, family);
  pick(cmb3, size);
  screenshot("font_dialog");
  dialog.push(BoxButton::Ok);
}

TEST(Viewer, ShowsAReportReadOnlyAndChangesNoByte) {
  const std::string content = "ĐŠĆČŽ đšćčž\nDrugi red\r\nTreći red\n\x1A";
  writeFile(kReport, content);
  User user([](Desktop& desktop) {
    const Viewer viewer(desktop);
    EXPECT_EQ(viewer.rect(), (Bounds{0, 20, 1280, 760}));
    EXPECT_EQ(lineCount(viewer.edit()), 4);
    viewer.type("x");
    screenshot("viewer");
    viewer.press(Key::F1);
    screenshot("viewer_help");
    EXPECT_THAT(dismiss(desktop, "UPUTSTVO"), StartsWith("(Esc) = Izlaz\r\n \r\n Up Arrow\t"));
    viewer.button(Viewer::kHelp).click();
    dismiss(desktop, "UPUTSTVO");
    EXPECT_THAT(viewer.edit().text(), StartsWith("ĐŠĆČŽ đšćčž\r\nDrugi red\r\nTreći"));
    viewer.button(Viewer::kClose).click();
  });

  VIDIGA();
  EXPECT_EQ(readFile(kReport), content);
  EXPECT_EQ(memvar::get("cKojaSlova"), "8.Arial");
  EXPECT_FALSE(memvar::exists("cText"));
  EXPECT_EQ(dateFormat(), "dd.mm.yyyy");
}

TEST(Viewer, RefusesWhatItCannotShow) {
  User user([](Desktop& desktop) {
    EXPECT_EQ(dismiss(desktop, "nema fajla"), kReport);
    EXPECT_THAT(dismiss(desktop, "GREŠKA"), HasSubstr(kReport));
    dismiss(desktop, "STOP beležnica ne radi");
  });
  VIDIGA();

  writeFile(kReport, "held by another program");
  const HeldFile held(kReport);
  editReport();

  writeFile(testProgramPath() + ".manifest");
  VIDIGA("MISSING.TXT");
}

TEST(Viewer, SavesALargeTextWithEveryKindOfByteWhole) {
  std::string content;
  for (int byte = 0; byte < 256; ++byte) {
    if (byte != '\n') content += static_cast<char>(byte);
  }
  while (content.size() < 2'000'000) content += std::string(200, '=') + "\r\n";
  writeFile(kReport, content);
  User user([](Desktop& desktop) {
    const Viewer viewer(desktop);
    viewer.type("Ž");
    viewer.close();
  });

  editReport();
  EXPECT_TRUE(readFile(kReport) == "Ž" + content);
}

TEST(Viewer, ShowsAPastedTextAsItWillBeSaved) {
  writeFile(kReport, "!");
  putOnClipboard(L"čЖ\nb");
  User user([](Desktop& desktop) {
    const Viewer viewer(desktop);
    viewer.press(controlKey('V'));
    viewer.waitUntilReady();
    wchar_t shown[20];
    GetWindowTextW(static_cast<HWND>(viewer.edit().handle()), shown, std::size(shown));
    EXPECT_STREQ(shown, L"č?\r\nb!");
    viewer.close();

    const Viewer readOnly(desktop);
    readOnly.press(controlKey('V'));
    EXPECT_EQ(readOnly.leave(), "č?\r\nb!");
  });

  editReport();
  VIDIGA();
}

TEST(Viewer, ThatCannotSaveClosesOnlyIfTheUserGivesUpTheChanges) {
  writeFile(kReport, "old");
  setReadOnly(kReport);
  User user([](Desktop& desktop) {
    const Viewer viewer(desktop);
    viewer.type("x");
    viewer.press(Key::F11);
    EXPECT_THAT(dismiss(desktop, "GREŠKA"), HasSubstr(kReport));
    for (const BoxButton answer : {BoxButton::No, BoxButton::Yes}) {
      EXPECT_EQ(viewer.edit().text(), "xold");
      viewer.button(Viewer::kClose).click();
      dismiss(desktop, "GREŠKA");
      const Window question = desktop.waitFor("Izmene nisu snimljene");
      EXPECT_EQ(question.defaultButton(), BoxButton::No);
      question.push(answer);
      question.waitUntilClosed();
    }
  });

  editReport();
  EXPECT_EQ(readFile(kReport), "old");
}

TEST(Viewer, PreviewWritesOnlyAChangedText) {
  configure("CFG_EDITOR=INTERNI");
  writeFile(kReport, "a\nb");
  User user([](Desktop& desktop) {
    const Viewer viewer(desktop);
    viewer.button(Viewer::kPreview).click();
    Viewer(desktop).leave();
    EXPECT_EQ(readFile(kReport), "a\nb");

    // Keys typed before the preview has ended are dropped.
    viewer.waitUntilReady();
    viewer.type("x");
    viewer.press(Key::F11);
    EXPECT_EQ(Viewer(desktop).leave(), "xa\r\nb");

    eraseFile(kReport);
    viewer.button(Viewer::kPreview).click();
    EXPECT_EQ(dismiss(desktop, "Nema dokumenta"), kReport);
    viewer.close();
  });

  editReport();
  EXPECT_FALSE(exists(kReport));
}

TEST(Viewer, WrapSavesTheTextAndReopens) {
  std::string words;
  while (words.size() < 300) words += "potražuje ";
  writeFile(kReport, words);
  User user([&](Desktop& desktop) {
    const Viewer first(desktop, "Kartica");
    EXPECT_EQ(first.rect(), (Bounds{440, 100, 400, 600}));
    EXPECT_FALSE(first.button(Viewer::kFont).enabled());
    EXPECT_EQ(lineCount(first.edit()), 1);
    first.type("x");
    first.push("Wrap");
    EXPECT_EQ(dismiss(desktop, "ON"), "Wordwrap je uključen");

    const Viewer second(desktop, "Kartica");
    EXPECT_GT(lineCount(second.edit()), 1);
    screenshot("viewer_wrapped");
    EXPECT_EQ(second.leave(), "x" + words);
  });

  VIDIGA(kReport, "Kartica", "11.Consolas", 400, 600, true);
  EXPECT_EQ(readFile(kReport), "x" + words);
  EXPECT_EQ(memvar::get("cKojaSlova"), "11.Consolas");
}

TEST(Viewer, ReopensWithTheChosenFontAfterAnUnusableOne) {
  writeFile(kReport, "text");
  writeFile(kFontFile, "90000.\r\n");
  User user([](Desktop& desktop) {
    const Viewer first(desktop);
    EXPECT_EQ(fontOf(first.edit()), "11 px Arial");
    first.push("Font");
    chooseFont(desktop.waitFor("Izaberi font::"), "Liberation Mono", "18");

    const Viewer second(desktop);
    EXPECT_EQ(fontOf(second.edit()), "24 px Liberation Mono");
    second.push("Font");
    desktop.waitFor("Izaberi font::").push(BoxButton::Cancel);
    Viewer(desktop).leave();
  });

  VIDIGA();
  EXPECT_EQ(readFile(kFontFile), "18.Liberation Mono");
  EXPECT_EQ(memvar::get("cKojaSlova"), "18.Liberation Mono");
}

TEST(WordWrap, AnnouncesOnlyAStateThatWasSaved) {
  const std::string file = kProgramFolder + "\\wordwrap";
  writeFile(file, " x ");
  User user([](Desktop& desktop) {
    EXPECT_EQ(dismiss(desktop, "OFF"), "Wordwrap je isključen");
    EXPECT_THAT(dismiss(desktop, "GREŠKA"), HasSubstr("wordwrap"));
  });

  WORD_WRAP();
  setReadOnly(file);
  WORD_WRAP();
  EXPECT_EQ(readFile(file), std::string(10, ' '));
}

}  // namespace
}  // namespace kreto::test
