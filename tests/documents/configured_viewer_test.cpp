#include <gmock/gmock.h>
#include <kreto/kreto.h>

#include <filesystem>

#include "support/host.h"
#include "tests/documents/documents.h"

namespace kreto::test {
namespace {

const std::string kListProgram = kProgramFolder + "\\LIST.EXE";
const std::string kArgumentsFile = kProgramFolder + "\\arguments";

HOST_PROGRAM(outsideViewer) { writeFile(kArgumentsFile, join(hostArguments(), "|")); }

TEST(ConfiguredViewer, AnOutsideViewerGetsTheNameAsOneArgument) {
  configure("CFG_EDITOR=LIST");
  installHost("outsideViewer", kListProgram);
  writeFile("E:\\moji izveštaji\\a & b.txt");
  memvar::setPublic("CFG_EDITOR", "stale");

  LISTAJ("e:\\moji izveštaji\\a & b.txt", NIL, false);
  EXPECT_EQ(readFile(kArgumentsFile), "E:\\MOJI IZVEŠTAJI\\A & B.TXT");
  EXPECT_EQ(memvar::get("CFG_EDITOR"), "LIST");
}

TEST(ConfiguredViewer, NotepadStandsInAndIsNotWaitedFor) {
  writeFile(kProgramFolder + "\\T.TXT", "izveštaj");
  Desktop desktop;
  for (const char* setting : {"CFG_EDITOR=", "CFG_EDITOR=LIST"}) {
    configure(setting);
    XLISTAJ();
    const Window notepad = desktop.waitForTitleWith("T.TXT");
    notepad.close();
    notepad.waitUntilClosed();
  }
}

TEST(ConfiguredViewer, TheBuiltInViewerStandsInAfterABox) {
  const struct {
    const char* setting;
    const char* file;
    const char* box;
  } cases[] = {
      {"CFG_EDITOR=WORDPAD", "E:\\A B.TXT", "STOP WORDPAD EDITOR"},
      {"CFG_EDITOR=WORDPAD", "E:\\AB.TXT", "Nema fajla:"},
      {"CFG_EDITOR=LIST", "E:\\AB.TXT", "GREŠKA"},
  };
  writeFile(kListProgram, "no program");
  for (const auto& each : cases) {
    configure(each.setting);
    writeFile(each.file, each.box);
    User user([&](Desktop& desktop) {
      dismiss(desktop, each.box);
      EXPECT_EQ(Viewer(desktop).leave(), each.box);
    });
    LISTAJ(each.file);
  }
}

TEST(ConfiguredViewer, ShowsNothingForAnUnknownViewerOrADeletedReport) {
  const std::string report = GDE_EXE_USER().asText() + "\\T.TXT";
  configure("CFG_EDITOR=interni");
  writeFile(report);
  LISTAJ();

  EXPECT_EQ(LISTAJTXT(), report);
  User user([&](Desktop& desktop) {
    EXPECT_EQ(dismiss(desktop, "t.txt"), "Nije nađen tekst fajl:\r" + report);
  });
  LISTAJ();
}

TEST(ListProgram, IsTrueOnlyWhenTheCurrentFolderHasACopy) {
  EXPECT_EQ(LIST_EXE(), false);
  writeFile(kListProgram, "program");
  setReadOnly(kListProgram);
  EXPECT_EQ(LIST_EXE(), true);
  EXPECT_EQ(readFile(kListProgram), "program");

  std::filesystem::current_path("E:\\");
  EXPECT_EQ(LIST_EXE(), true);
  EXPECT_EQ(readFile("E:\\LIST.EXE"), "program");
  setReadOnly("E:\\LIST.EXE");
  EXPECT_EQ(LIST_EXE(), false);
}

}  // namespace
}  // namespace kreto::test
