/*
 * Plays the user in the modal choice dialogs and checks what they leave in the settings. A test
 * hands a script to a User and then calls the dialog function, which does not return until the
 * script has ended the dialog, so the User has to exist before the call. The outcome is read
 * afterwards from the getters, the memory variables and the mirror file.
 */
#include <gmock/gmock.h>
#include <kreto/gui.h>
#include <kreto/kreto.h>

#include <atomic>

#include "support/user.h"
#include "tests/settings/settings_files.h"

namespace kreto::test {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;

constexpr char kViewerDialog[] = "IZBOR PREGLEDNIKA ZA TXT DOKUMENTA";
constexpr char kPrinterDialog[] = "IZBOR PRINTERA";
constexpr char kDriveDialog[] = "IZBOR ARHIVSKOG DRAJVA";
constexpr char kDosPrinter[] = "DOS printer paralelni na LPT1 portu";

void store(const char* key, const char* value) { INI_WRITE("C", "Ledranov_CFG", key, value); }

void dismiss(const Window& box) {
  box.press(Key::Enter);
  box.waitUntilClosed();
}

TEST(ViewerDialog, ChoosingListOffersToResetItsSettings) {
  const std::string listSettings = kProgramFolder + "\\LIST.INI";
  writeFile(listSettings);
  store("CFG_EDITOR", "NOTEPAD.EXE");
  User user([&](Desktop& desktop) {
    const Window dialog = desktop.waitFor(kViewerDialog);
    EXPECT_TRUE(dialog.child("NOTEPAD.EXE default Win editor").checked());
    screenshot("viewer_dialog");
    // No comes first because Yes erases LIST.INI: finding the file at the start of the second
    // round proves that No has kept it.
    for (const BoxButton answer : {BoxButton::No, BoxButton::Yes}) {
      dialog.push("LIST.EXE svaki preimenovani editor");
      const Window notice = desktop.waitFor("Izabrani editor:");
      EXPECT_EQ(notice.text(), "LIST.EXE svaki preimenovani editor");
      EXPECT_TRUE(exists(listSettings));
      dismiss(notice);
      const Window question = desktop.waitFor("LIST.EXE");
      EXPECT_EQ(question.text(), "Reset podešavanja Editora Teksta\r\n" + listSettings);
      question.push(answer);
      question.waitUntilClosed();
    }
    EXPECT_FALSE(dialog.child("NOTEPAD.EXE default Win editor").checked());
    dialog.push(" POTVRDI ");
  });
  EXPECT_EQ(CFG_EDITOR_CHECKBOX(), 0);
  EXPECT_EQ(CFG_EDITOR(), "LIST");
  EXPECT_FALSE(exists(listSettings));
  // lExit must not outlive the dialog function, or later code would find the leftover.
  EXPECT_FALSE(memvar::exists("lExit"));
}

// The printer is the third field from the end of the mirror. DOS is picked in all three rows but
// saved only in the first, where Tab and Enter reach the confirm button. After Esc the stored
// WIN32 comes out as WIN, and after a close the empty value stays empty.
TEST(PrinterDialog, OnlyTheConfirmButtonReadsTheChoice) {
  const struct {
    const char* stored;
    std::function<void(const Window&)> leave;
    const char* saved;
  } cases[] = {
      {"WIN", [](const Window& dialog) { dialog.press(Key::Tab, Key::Enter); }, "|DOS|LIST|E|"},
      {"WIN32", [](const Window& dialog) { dialog.press(Key::Esc); }, "|WIN|LIST|E|"},
      {"", [](const Window& dialog) { dialog.close(); }, "||LIST|E|"},
  };
  for (const auto& [stored, leave, saved] : cases) {
    store("CFG_STAMPAC", stored);
    // The init capture makes a plain reference, since C++17 does not let a lambda capture a
    // structured binding by name.
    User user([&leave = leave](Desktop& desktop) {
      const Window dialog = desktop.waitFor(kPrinterDialog);
      screenshot("printer_dialog");
      dialog.press(Key::Shift | Key::Tab, Key::Space);
      const Window notice = desktop.waitFor("Izabrani Printer:");
      EXPECT_EQ(notice.text(), kDosPrinter);
      dismiss(notice);
      leave(dialog);
    });
    CFG_PRINTER_CHECKBOX();
    EXPECT_THAT(readFile(kMirrorFile), EndsWith(saved));
  }
}

TEST(ChoiceDialogs, TheUserIsToldWhenTheChoiceCannotBeSaved) {
  store("CFG_STAMPAC", "WIN");
  setReadOnly(kSettingsFile);
  User user([](Desktop& desktop) {
    const Window dialog = desktop.waitFor(kPrinterDialog);
    dialog.push(kDosPrinter);
    dismiss(desktop.waitFor("Izabrani Printer:"));
    dialog.push(" Potvrdi ");
    dismiss(desktop.waitFor(kUnsavedTitle));
  });
  CFG_PRINTER_CHECKBOX();
  // The variable holds the stored WIN again, so memory does not claim a choice that the file
  // lacks.
  EXPECT_EQ(memvar::get("CFG_STAMPAC"), "WIN");
}

// The click on the main window is handled while the outer dialog runs, so the inner one is nested
// in it. lExit must still read false after the inner one has ended, or its end could be taken for
// the outer's.
TEST(ChoiceDialogs, ClosingAnInnerOneLeavesTheOuterRunning) {
  const auto main = gui::makeDialog("Glavni", {200, 100});
  main->setPos({10, 10});
  main->cargo = Array();
  main->taskList = true;
  main->create();
  gui::setAppWindow(main);
  // Set by the click handler and polled by the user script, hence atomic. It is declared before
  // the User, which is therefore destroyed first.
  std::atomic<bool> innerEnded = false;
  const auto button = main->drawingArea()->add<gui::XbpPushButton>({5, 5}, {80, 30});
  button->setCaption("Printer");
  button->on(gui::Event::Activate, [&] {
    CFG_PRINTER_CHECKBOX();
    EXPECT_EQ(memvar::get("lExit"), false);
    innerEnded = true;
  });
  button->create();
  main->show();

  User user([&](Desktop& desktop) {
    const Window outer = desktop.waitFor(kViewerDialog);
    desktop.waitFor("Glavni").push("Printer");
    desktop.waitFor(kPrinterDialog).press(Key::Esc);
    waitUntil([&] { return innerEnded.load(); });
    outer.push("INTERNI editor iz ovog programa");
    dismiss(desktop.waitFor("Izabrani editor:"));
    outer.push(" POTVRDI ");
  });
  CFG_EDITOR_CHECKBOX();
  EXPECT_EQ(CFG_EDITOR(), "INTERNI");
  EXPECT_EQ(main->cargo.asArray().size(), 2u);
  EXPECT_TRUE(main->hasInputFocus());
}

// The dialog is on the screen before its list is.
Window waitForDrives(Desktop& desktop) {
  const Window dialog = desktop.waitFor(kDriveDialog);
  // The button is looked up before readiness is asked for; the result itself is not needed.
  dialog.child(" POTVRDI ");
  dialog.waitUntilReady();
  return dialog;
}

// Unlike the printer, a drive counts as soon as it is picked in the list: the click turns the
// label from E to C, and Esc keeps C.
TEST(DriveDialog, ASelectionCountsEvenAfterEsc) {
  User user([](Desktop& desktop) {
    const Window dialog = waitForDrives(desktop);
    EXPECT_THAT(dialog.child("ComboBox").text(),
                testing::ContainsRegex("^E:. slobodno .*\\d\\d  GB$"));
    screenshot("drive_dialog");
    dialog.push("Aktivni arhivski drajv je: E");
    const Window hint = desktop.waitFor("OK");
    EXPECT_THAT(hint.texts(), Contains(HasSubstr("Izaberite sa liste željeni drajv")));
    dismiss(hint);
    dialog.child("ComboLBox").click(20, 5);
    dialog.child("Aktivni arhivski drajv je: C");
    dialog.press(Key::Esc);
  });
  CFG_ZIPDRAJV_CHECKBOX();
  EXPECT_EQ(CFG_ZIPDRAJV(), "C");
  EXPECT_THAT(readFile(kMirrorFile), EndsWith("|C|"));
}

TEST(DriveDialog, GivesTheFirstCharacterOfWhatItHolds) {
  User user([](Desktop& desktop) {
    waitForDrives(desktop).close();

    const Window dialog = waitForDrives(desktop);
    EXPECT_EQ(dialog.child("ComboBox").text(), "Q:\\");
    // Typing f at Home turns the text into fQ:\, and its first character comes back in the case it
    // was typed. The dialog that was closed untouched gives C.
    dialog.press(Key::Tab, Key::Home);
    dialog.type("f");
    dialog.press(Key::Tab, Key::Tab, Key::Enter);
  });
  EXPECT_EQ(GLAVNICFG_ZIPDRAJV(), "C");
  EXPECT_EQ(GLAVNICFG_ZIPDRAJV(NIL, "Q:\\"), "f");
}

}  // namespace
}  // namespace kreto::test
