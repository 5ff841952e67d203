/*
 * Checks what C_ZADAJ returns for the ways of leaving its dialog, and how it limits and masks the
 * text. The User script is set up first because the call waits for it.
 */
#include <gmock/gmock.h>
#include <kreto/kreto.h>

#include "support/user.h"

namespace kreto::test {
namespace {

TEST(InputDialog, GivesTheTrimmedTextUnlessCancelled) {
  const struct {
    std::function<void(const Window&)> leave;
    const char* result;
  } ways[] = {
      {[](const Window& dialog) { dialog.press(Key::Enter); }, "abc ŽIČA"},
      {[](const Window& dialog) { dialog.press(Key::Esc); }, "abc ŽIČA"},
      {[](const Window& dialog) { dialog.children("Button")[0].click(); }, "abc ŽIČA"},
      {[](const Window& dialog) { dialog.press(Key::Tab, Key::Esc); }, "abc ŽIČA"},
      {[](const Window& dialog) { dialog.children("Button")[1].click(); }, ""},
      {[](const Window& dialog) { dialog.press(Key::Tab, Key::Tab, Key::Enter); }, ""},
  };
  for (const auto& way : ways) {
    User user([&](Desktop& desktop) {
      const Window dialog = desktop.waitFor(" © Zadaj:");
      // Closing the window must not end the dialog; the steps after it still need it.
      dialog.close();
      dialog.press(Key::End);
      // The given text is trimmed before it is edited: abc plus the typed text leaves one blank in
      // between, not three. Esc confirms like Enter, and only the second button gives an empty
      // text.
      dialog.type(" ŽIČA ");
      screenshot("input_dialog");
      way.leave(dialog);
    });
    EXPECT_EQ(C_ZADAJ(NIL, "  abc  "), way.result);
  }
}

TEST(InputDialog, LimitsAndMasksWhatIsTyped) {
  User user([](Desktop& desktop) {
    constexpr std::uint32_t kPasswordStyle = 0x20;
    const Window dialog = desktop.waitFor("Šifra");
    EXPECT_TRUE(dialog.child("Edit").style() & kPasswordStyle);
    dialog.type("12345");
    dialog.press(Key::Enter);
    desktop.waitFor("Drajv").press(Key::Enter);
  });
  EXPECT_EQ(C_ZADAJ("Šifra", NIL, 3, true), "123");
  // Trimming comes before the limit of 1; the other way round only the leading blank would be
  // left.
  EXPECT_EQ(C_ZADAJ("Drajv", " E:\\", 1), "E");
}

}  // namespace
}  // namespace kreto::test
