/*
 * Drives the VAT rate routines as a person at the screen would, then checks the memory variables,
 * the windows' texts or the settings file. A test stores its starting rates, gives a User the
 * steps to take in the windows, and only then calls the routine that opens them, so that somebody
 * is there to answer.
 */
#include <gmock/gmock.h>
#include <kreto/kreto.h>

#include "support/user.h"
#include "tests/settings/settings_files.h"

namespace kreto::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr char kDialog[] = "PDV STOPE sa kojima program radi";

// The order counts: the expected arrays list the four PDV_ variables first and the four Stopa_
// ones after them, so 20, 10 and 8 read back as 20, 10, 8, 0, 20, 10, 8, 20.
Value loadedRates() {
  Array rates;
  for (const char* name :
       {"PDV_STOPA_OSNOVNA", "PDV_STOPA_POSEBNA", "PDV_STOPA_DODATNA", "PDV_STOPA_NULTA",
        "Stopa_OPSTA", "Stopa_POSEBNA", "Stopa_DODATNA", "Stopa_USLUGE"}) {
    rates.add(memvar::get(name));
  }
  return rates;
}

// Empties the field first, since typing alone would leave the old value mixed with the new.
void retype(const Window& dialog, const std::string& text) {
  dialog.press(Key::Home, Key::Shift | Key::End, Key::Delete);
  dialog.type(text);
}

TEST(VatRates, TheCheckSuppliesOnlyWhatIsMissingAndThenAsks) {
  UPISI___STOPE(18.9, NIL, -1);
  {
    User user([](Desktop& desktop) {
      const Window dialog = desktop.waitFor(kDialog);
      screenshot("vat_dialog");
      dialog.push(" OK ");
    });
    KONTROLISI___STOPE();
  }
  // 18.9 comes back as 18 and the missing rate as 10, while -1 counts as given and stays.
  EXPECT_EQ(loadedRates(), (Array{18, 10, -1, 0, 18, 10, -1, 18}));
  KONTROLISI___STOPE();
}

TEST(VatRates, EveryWayOutOfTheDialogSaves) {
  const std::function<void(const Window&)> ways[] = {
      [](const Window& dialog) { dialog.press(Key::Esc); },
      [](const Window& dialog) { dialog.press(Key::Tab, Key::Enter); },
      [](const Window& dialog) { dialog.press(Key::Tab, Key::Tab, Key::Esc); },
  };
  for (const auto& leave : ways) {
    // Stored afresh each round, so that the 20, 7 and 0 expected below cannot be left over from
    // the round before.
    UPISI___STOPE(1, 2, 3);
    User user([&](Desktop& desktop) {
      const Window dialog = desktop.waitFor(kDialog);
      // Of the three entries, 20.59 is saved as 20, 7x as 7 and abc as 0.
      retype(dialog, "20.59");
      dialog.close();
      dialog.press(Key::Enter, Key::Tab);
      retype(dialog, "7x");
      dialog.press(Key::Tab);
      retype(dialog, "abc");
      leave(dialog);
    });
    ZADAJ___STOPE();
    EXPECT_THAT(
        readFile(kSettingsFile),
        HasSubstr("PDV_STOPA_OSNOVNA=20\r\nPDV_STOPA_POSEBNA=7\r\nPDV_STOPA_DODATNA=0\r\n"));
  }
}

TEST(VatRates, TheUserIsToldWhenTheyCannotBeSaved) {
  UPISI___STOPE(20, 10, 8);
  setReadOnly(kSettingsFile);
  User user([](Desktop& desktop) {
    const Window dialog = desktop.waitFor(kDialog);
    retype(dialog, "18");
    dialog.push(" OK ");
    desktop.waitFor(kUnsavedTitle).press(Key::Enter);
  });
  ZADAJ___STOPE();
  // The typed 18 could not be saved, so the variable keeps the stored 20.
  EXPECT_EQ(memvar::get("Stopa_OPSTA"), 20);
}

TEST(VatRates, TheBoxAndTheDialogLeadToTheGuide) {
  UPISI___STOPE(20, 10, 8);
  User user([](Desktop& desktop) {
    const Window box = desktop.waitFor("PDV STOPE OPŠTA I POSEBNA");
    EXPECT_THAT(box.texts(), Contains(HasSubstr("PDV STOPA DODATNA = 8 %")));
    screenshot("vat_box");
    box.push("Uputstvo");
    const Window guide = desktop.waitFor("PDV STOPE");
    EXPECT_THAT(guide.texts(), Contains(HasSubstr("neće biti ispravni.")));
    screenshot("vat_guide");
    guide.press(Key::Enter);

    const Window dialog = desktop.waitFor(kDialog);
    dialog.push(" Help ");
    desktop.waitFor("PDV STOPE").press(Key::Enter);
    waitUntil([&] { return dialog.enabled(); });
    dialog.push(" OK ");
  });
  VIDI___STOPE();
  ZADAJ___STOPE();
  EXPECT_EQ(loadedRates(), (Array{20, 10, 8, 0, 20, 10, 8, 20}));
}

}  // namespace
}  // namespace kreto::test
