#include <gmock/gmock.h>
#include <kreto/kreto.h>
#include <kreto/system.h>

#include "support/boxes.h"
#include "support/files.h"
#include "support/user.h"

namespace kreto::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kDriveQuestion[] = "KOPIRANJE NA DRAJV: A,B,C,D,E...";
constexpr char kTargetQuestion[] = "Snimi na drajv C,D,E,F...";

void answerWith(Desktop& desktop, const std::string& question, const std::string& text) {
  const Window dialog = desktop.waitFor(question);
  dialog.press(Key::End, Key::Backspace);
  dialog.type(text);
  dialog.press(Key::Enter);
}

class Copying : public testing::Test {
 protected:
  Copying() {
    writeFile("C:\\2024\\A.DBF", "a");
    writeFile("C:\\2024\\B.DBF", "b");
    writeFile("C:\\2024\\PRAZAN");
    writeFile("C:\\2024\\SUB\\C.DBF");
    EXPECT_TRUE(setCurrentFolder("C:\\2024"));
  }
};

TEST_F(Copying, BacksUpThePlainFilesOfTheCurrentFolder) {
  writeFile("E:\\KOPIJA\\A.DBF", "older");
  User user([](Desktop& desktop) {
    answerWith(desktop, kDriveQuestion, "E");
    answerBox(desktop, {"Kopiranje:", "Kopirano na:\rE:\\KOPIJA"});
  });
  EXPECT_EQ(KOPIRAJ(), true);
  EXPECT_THAT(namesIn("E:\\KOPIJA"), ElementsAre("A.DBF", "B.DBF", "PRAZAN"));
  EXPECT_EQ(readFile("E:\\KOPIJA\\A.DBF"), "a");
}

TEST_F(Copying, ShowsTheCopiesWhenAsked) {
  User user([](Desktop& desktop) {
    answerWith(desktop, kDriveQuestion, "e");
    answerBox(desktop, {"Arhiva", "Kopirano na:\re:\\ARHIVA"});
    desktop.waitFor("Otvori").press(Key::Esc);
  });
  EXPECT_EQ(KOPIRAJ("C:\\2024", "ARHIVA", "B*", "Arhiva", true), true);
  EXPECT_THAT(namesIn("E:\\ARHIVA"), ElementsAre("B.DBF"));
}

TEST_F(Copying, ABackupWithAFileMissingNeverLooksDone) {
  writeFile("E:\\KOPIJA\\A.DBF", "older");
  const HeldFile inUse("A.DBF");
  User user([](Desktop& desktop) {
    answerWith(desktop, kDriveQuestion, "E");
    answerBox(desktop, {"Kopiranje:", "Nemoguće kopiranje na:\rE:\\KOPIJA", BoxIcon::Error});
  });
  EXPECT_EQ(KOPIRAJ(), false);
  EXPECT_EQ(readFile("E:\\KOPIJA\\A.DBF"), "older");
  EXPECT_EQ(readFile("E:\\KOPIJA\\B.DBF"), "b");
}

TEST_F(Copying, NoBackupWithoutASourceOrADrive) {
  User user([](Desktop& desktop) {
    answerBox(desktop, {"Kopiranje:", "Ne postoji lokacija podataka\rC:\\NEMA", BoxIcon::Error});
    answerWith(desktop, kDriveQuestion, "");
    desktop.waitFor(kDriveQuestion).press(Key::Enter);
    answerBox(desktop, {"Kopiranje:", "Nemoguće kopiranje na:\rA:\\KOPIJA", BoxIcon::Error});
  });
  EXPECT_EQ(KOPIRAJ("C:\\NEMA"), false);
  EXPECT_EQ(KOPIRAJ(), false);
  EXPECT_EQ(KOPIRAJ(), false);
}

TEST_F(Copying, APairGoesToADriveAndAnEmptyFileCounts) {
  User user([](Desktop& desktop) {
    answerWith(desktop, kTargetQuestion, "E");
    answerBox(desktop, {"KOPIRANO NA:", "E:\\PRAZAN\r\nE:\\A.DBF", BoxIcon::Information});
  });
  EXPECT_EQ(KOPIRAJ_NA_DRAJV("A.DBF", "PRAZAN"), NIL);
  EXPECT_THAT(namesIn("E:"), ElementsAre("A.DBF", "PRAZAN"));
}

TEST_F(Copying, HalfAPairIsNotCopied) {
  makeFolder("E:\\ARH\\B.DBF");
  User user([](Desktop& desktop) {
    answerWith(desktop, kTargetQuestion, "E:\\ARH");
    answerBox(desktop, {"NIJE KOPIRANO NA:", "E:\\ARH\\B.DBF\r\nE:\\ARH\\A.DBF", BoxIcon::Error});
  });
  KOPIRAJ_NA_DRAJV("A.DBF", "B.DBF");
  EXPECT_EQ(readFile("E:\\ARH\\A.DBF"), "a");
}

TEST_F(Copying, APairWithAMissingFileOrNoTargetIsLeftInSilence) {
  KOPIRAJ_NA_DRAJV("A.DBF", "NEMA");
  User user([](Desktop& desktop) { answerWith(desktop, kTargetQuestion, ""); });
  KOPIRAJ_NA_DRAJV("A.DBF", "B.DBF");
  EXPECT_THAT(namesIn("E:"), IsEmpty());
}

}  // namespace
}  // namespace kreto::test
