#include <gmock/gmock.h>
#include <kreto/kreto.h>

#include "common/scope_exit.h"
#include "runtime/system/tone.h"
#include "tests/documents/documents.h"

namespace kreto::test {
namespace {

constexpr char kTitle[] = "Pregled i štampa dokumenta";

TEST(ChoiceDialog, EachButtonGivesItsNumber) {
  User user([](Desktop& desktop) {
    for (int button = 0; button < 3; ++button) {
      const Window dialog = desktop.waitFor(kTitle);
      EXPECT_EQ(dialog.rect(), (Bounds{540, 351, 200, 99}));
      if (button == 0) screenshot("choice_of_three");
      buttonsFromLeft(dialog).at(button).click();
    }
    for (const int button : {0, 1, 2, 3, 4, 2}) {
      const Window dialog = desktop.waitFor("Faktura");
      if (button == 0) screenshot("choice_of_five");
      buttonsFromLeft(dialog).at(button).click();
    }
  });

  for (const int answer : {1, 2, 0}) EXPECT_EQ(PREGLED_STAMPA_IZLAZ(), answer);
  const std::pair<Value, int> kindsAndAnswers[] = {{6, 1},   {NIL, 2}, {7, 3},
                                                   {1.5, 4}, {-1, 0},  {"6", 3}};
  for (const auto& [kind, answer] : kindsAndAnswers) {
    EXPECT_EQ(PREGLED_STAMPA_STAMPA_IZLAZ("Faktura", kind), answer);
  }
}

TEST(ChoiceDialog, KeysChooseAndEachSoundsATone) {
  std::vector<int> tones;
  setToneOutput([&](int hertz, int) { tones.push_back(hertz); });
  const ScopeExit restore([] { setToneOutput({}); });
  User user([](Desktop& desktop) {
    desktop.waitFor(kTitle).press(Key::Enter);
    desktop.waitFor(kTitle).press(Key::Tab, Key::Right, Key::Enter);
    desktop.waitFor(kTitle).press(Key::Esc);
  });

  for (const int answer : {1, 3, 0}) EXPECT_EQ(PREGLED_STAMPA_STAMPA_IZLAZ(), answer);
  EXPECT_EQ(tones, std::vector<int>(5, 50));
}

}  // namespace
}  // namespace kreto::test
