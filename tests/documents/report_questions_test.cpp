#include <gmock/gmock.h>
#include <kreto/kreto.h>

#include <atomic>

#include "tests/documents/documents.h"

namespace kreto::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

constexpr char kRefusal[] = "Konfiguracija programa";

TEST(ReportQuestion, AnswersInItsResultAndAVariable) {
  User user([](Desktop& desktop) {
    const auto question = [&] { return desktop.waitFor("Pregled i štampa"); };
    const Window first = question();
    EXPECT_THAT(first.buttons(), ElementsAre("Vidi", "Štampaj", "Izlaz"));
    screenshot("report_question");
    first.press(Key::F1);
    for (const char* caption : {"Štampaj", "Izlaz", "Vidi"}) question().push(caption);
    question().press(Key::Esc);
  });

  const std::pair<bool, const char*> answers[] = {
      {true, "DA"}, {false, "NE"}, {true, "NE"}, {false, "NE"}};
  for (const auto& [result, variable] : answers) {
    EXPECT_EQ(STAMPA_1(), result);
    EXPECT_EQ(memvar::get("STAMPA"), variable);
  }
  EXPECT_EQ(STAMPA_1(NIL, NIL, 0), true);
}

TEST(RawPrint, ArrivesByteForByteWhateverTheFileIsCalled) {
  const std::string file = "E:\\kupci & dobavljači\\a b&c.txt";
  const std::string content = "\x1B@ĐŠĆČŽ\n\0\x1A after the mark\r\n\f"s;
  configure("CFG_LPTPRINT=LPTDA1");
  writeFile(file, content);
  User user([](Desktop& desktop) {
    desktop.waitFor("Kartica").push("Štampaj");
    EXPECT_EQ(dismiss(desktop, "Odštampano"), "Poslato na LPT1 printer");
  });

  UPUTSTVO("Kartica", file);
  EXPECT_EQ(parallelPortOutput(), content);
}

TEST(RawPrint, IsTrueOnlyWhenThePortTookTheFile) {
  configure("CFG_LPTPRINT=LPTDA");
  User user([](Desktop& desktop) {
    desktop.waitFor("Štampa dokumenta").push("   Ne   ");
    for (const char* outcome : {"Nema dokumenta", "Odštampano", "Nije odštampano"}) {
      desktop.waitFor("Štampa dokumenta").push("   Da   ");
      dismiss(desktop, outcome);
    }
  });

  EXPECT_EQ(D_STAMPA(), false);
  EXPECT_EQ(D_STAMPA(), false);
  writeFile(kReport, "text");
  EXPECT_EQ(D_STAMPA(), true);
  setReadOnly(environmentVariable("KRETO_LPT1"));
  EXPECT_EQ(D_STAMPA(), false);
}

TEST(RawPrint, ThatIsForbiddenSendsNothing) {
  configure("CFG_LPTPRINT=LPTD\r\nCFG_EDITOR=INTERNI");
  writeFile(kReport, "text");
  User user([](Desktop& desktop) {
    desktop.waitFor("UPUTSTVO").push("Štampaj");
    EXPECT_EQ(dismiss(desktop, kRefusal), "Zabranjena je štampa na matričnom printeru");
    EXPECT_EQ(Viewer(desktop).leave(), "text");

    desktop.waitFor("ŠTAMPA").push(BoxButton::No);
    desktop.waitFor("ŠTAMPA").push(BoxButton::Yes);
    dismiss(desktop, kRefusal);
  });

  UPUTSTVO();
  STAMPAJGA();
  STAMPAJGA();
  EXPECT_EQ(parallelPortOutput(), "");
}

TEST(ReadingQuestion, OpensTheBuiltInViewerOrWaitsForNotepad) {
  const std::string file = "E:\\za čitanje.txt";
  writeFile(file, "text");
  std::atomic<bool> notepadSeen = false;
  User user([&](Desktop& desktop) {
    const auto answer = [&](const char* caption) {
      desktop.waitFor("Pregled teksta:").push(caption);
    };
    answer("  Ne  ");
    answer("  Da ");
    EXPECT_EQ(dismiss(desktop, "Nema dokumenta"), kReport);
    answer("  Da ");
    EXPECT_EQ(Viewer(desktop).leave(), "text");
    answer("  Da ");
    const Window notepad = desktop.waitForTitleWith("za čitanje.txt");
    notepadSeen = true;
    notepad.close();
  });

  UPUTSTVO1();
  UPUTSTVO1();
  UPUTSTVO1(NIL, file, "INTERNI EDITOR");
  UPUTSTVO1(NIL, file, "NOTEPAD");
  EXPECT_TRUE(notepadSeen);
}

TEST(GuideTexts, OpenOnF1OfTheYesNoBox) {
  memvar::setPublic("TXT_CONSOLAS", "Konto;Iznos");
  memvar::setPublic("TXT_VERDANA", "Pažnja");
  memvar::setPublic("TxtFile", NIL);
  User user([](Desktop& desktop) {
    desktop.waitFor("SELECT | IZABERI").press(Key::F1);
    const Viewer fixed(desktop, "UPUTSTVO ZA OPERACIJU");
    EXPECT_FALSE(fixed.button(Viewer::kFont).enabled());
    EXPECT_EQ(fixed.leave(), "Konto\r\nIznos");
    const Viewer free(desktop, "UPUTSTVO ZA OPERACIJU");
    EXPECT_TRUE(free.button(Viewer::kFont).enabled());
    free.leave();
  });

  EXPECT_EQ(MESSAGE_YESNO(), false);
  EXPECT_EQ(memvar::get("TXT_CONSOLAS"), "Konto\r\nIznos");
  EXPECT_EQ(readFile(memvar::get<std::string>("TxtFile")), "Pažnja");
}

}  // namespace
}  // namespace kreto::test
