#include <gmock/gmock.h>
#include <kreto/gui.h>
#include <kreto/kreto.h>
#include <windows.h>

#include "build_settings.h"
#include "support/boxes.h"
#include "support/files.h"
#include "support/signals.h"
#include "support/user.h"
#include "tests/environment/workstation.h"

namespace kreto::test {
namespace {

using testing::ElementsAre;

constexpr char kCodeFile[] = "C:\\PAKET\\ANA\\__";

class AccessLock : public testing::Test {
 protected:
  AccessLock() { logInAs("Ana"); }

  /// Types the text and presses Enter; a refusal has to come with its tone and box.
  void expectVerdict(const Value& level, const std::string& typed, bool opens) {
    SCOPED_TRACE("level " + toText(level) + ", typed " + typed);
    User user([&](Desktop& desktop) {
      const Window dialog = desktop.waitFor(toText(level) + ". OTKLJUČAJ PROGRAM");
      dialog.type(typed);
      dialog.press(Key::Enter);
      if (!opens) answerBox(desktop, {"STOP", "NEISPRAVNA ŠIFRA", BoxIcon::Error});
    });
    EXPECT_EQ(C__SIFRA(level), opens);
    EXPECT_EQ(listener_.heard(), opens ? Listener::Tones() : Listener::Tones({{4000, 1}}));
  }

  const std::vector<std::string> defaultCodes_ = split(KRETO_ACCESS_CODES, ",");
  Listener listener_;
};

TEST_F(AccessLock, ANewUserGetsTheDefaultCodes) {
  memvar::setPublic("cUser", "IVA");
  User user([&](Desktop& desktop) {
    const Window dialog = desktop.waitFor("1. OTKLJUČAJ PROGRAM");
    EXPECT_THAT(dialog.buttons(), ElementsAre("Potvrdi", "Prekini"));
    EXPECT_TRUE(dialog.focused().style() & ES_PASSWORD);
    dialog.type(defaultCodes_.front());
    screenshot("access_lock");
    dialog.push("Potvrdi");
  });
  EXPECT_EQ(C__SIFRA(), true);
  EXPECT_EQ(readFile(kCodeFile), join(defaultCodes_, kCrLf));
  EXPECT_EQ(memvar::get("cUser"), "ANA");
}

TEST_F(AccessLock, JudgesWhatIsTyped) {
  writeFile(kCodeFile, "4711\r\nŠef\r\n0\r\n" + std::string(20, '7'));
  expectVerdict(1, " 4711 ", true);
  expectVerdict(1, "47114", true);
  expectVerdict(1, "47111", false);
  expectVerdict(1, "471", false);
  expectVerdict(1, "", false);
  expectVerdict(2, "Šef", true);
  expectVerdict(2, "šef", false);
  expectVerdict(3, "", true);
  expectVerdict(4, std::string(20, '7') + "1", true);
}

TEST_F(AccessLock, PicksTheCodeOfTheLevel) {
  writeFile(kCodeFile, "  a\n\r\nb\r\n  \r\nfree.\r\ne");
  expectVerdict(12, "a", true);
  expectVerdict(2.5, "a", true);
  expectVerdict("2", "a", true);
  expectVerdict(true, "a", true);
  expectVerdict(2, "b", true);
  expectVerdict(3, defaultCodes_.front(), true);
  EXPECT_EQ(C__SIFRA(4), true);
  expectVerdict(9, "", false);
  expectVerdict(9, defaultCodes_.front(), true);
}

TEST_F(AccessLock, EveryCancelRefusesSilentlyAndFocusesTheMainWindow) {
  writeFile(kCodeFile, "0");
  const auto mainWindow = gui::makeDialog("Plate", {400, 300});
  mainWindow->create();
  mainWindow->show();
  gui::setAppWindow(mainWindow);

  const std::function<void(const Window&)> waysOut[] = {
      [](const Window& dialog) { dialog.press(Key::Esc); },
      [](const Window& dialog) { dialog.press(Key::Tab, Key::Esc); },
      [](const Window& dialog) { dialog.press(Key::Tab, Key::Tab, Key::Enter); },
      [](const Window& dialog) { dialog.push("Ne"); },
      [](const Window& dialog) { dialog.close(); },
  };
  for (const auto& leave : waysOut) {
    User user([&](Desktop& desktop) {
      const Window dialog = desktop.waitFor("1. Brisanje");
      EXPECT_THAT(dialog.texts(), ElementsAre("Šifra?", "Da", "Ne"));
      EXPECT_FALSE(dialog.focused().style() & ES_PASSWORD);
      leave(dialog);
    });
    EXPECT_EQ(C__SIFRA(NIL, "Brisanje", "Šifra?", false, "Da", "Ne", 2), false);
    EXPECT_EQ(gui::appFocus(), mainWindow);
  }
}

}  // namespace
}  // namespace kreto::test
