#include <gmock/gmock.h>
#include <kreto/kreto.h>
#include <kreto/system.h>
#include <windows.h>

#include "support/boxes.h"
#include "support/files.h"
#include "support/user.h"

namespace kreto::test {
namespace {

using testing::ElementsAre;

class FolderListing : public testing::Test {
 protected:
  FolderListing() {
    addFile("B.DBF", 1'234'567, 2021);
    addFile("AČAK.DBF", 400, 2022);
    addFile("C.TXT", 2'500, 2023);
    makeFolder("E:\\D\\SUB.DBF");
  }

  static void addFile(const std::string& name, size_t size, int year) {
    writeFile("E:\\D\\" + name, std::string(size, 'x'));
    setFileDate("E:\\D\\" + name, year, 3, 5, 9, 41, 8);
  }

  static std::string initials(const Value& listing) {
    std::string letters;
    for (const Value& entry : listing.asArray()) letters += entry.asArray()[0].asText().front();
    return letters;
  }
};

TEST_F(FolderListing, WritesTheReport) {
  const Value listing = GDE_FILE("*.DBF", "E:\\D");
  EXPECT_EQ(listing.asArray()[0], Value(Array{"AČAK.DBF", 400, Date(2022, 3, 5), "09:41:08", "A"}));
  EXPECT_THAT(
      split(readFile("t.txt"), kCrLf),
      ElementsAre("", "  Folder: E:\\D", "  Ukupno: 2", "", "  AČAK.DBF 05.03.2022        0.000 MB",
                  "  B.DBF    05.03.2021        1.235 MB", " ", "  Svega:       1.235 MB"));
  EXPECT_EQ(GDE_FILE("*.NTX", "E:\\D"), Value(Array()));
}

TEST_F(FolderListing, SortsByTheBeginningOfTheKeyAndDropsTheOldReport) {
  ASSERT_TRUE(setCurrentFolder("E:\\D"));
  writeFile("t.txt");
  EXPECT_EQ(initials(GDE_FILE(NIL, NIL, "nazivi", 0)), "ABC");
  EXPECT_EQ(initials(GDE_FILE(NIL, NIL, "datum", 0)), "CAB");
  EXPECT_EQ(initials(GDE_FILE(NIL, NIL, "size", 2)), "BCA");
  EXPECT_FALSE(exists("t.txt"));
}

TEST_F(FolderListing, ReportsAMissingFolderAndAReportThatCannotBeWritten) {
  User user([](Desktop& desktop) {
    answerBox(desktop, {"* Ne postoji lokacija:", "E:\\D\\C.TXT", BoxIcon::Error});
    answerBox(desktop, {"Nemoguć upis u fajl:", "C:\\PAKET\\t.txt", BoxIcon::Error});
  });
  EXPECT_EQ(GDE_FILE(NIL, "E:\\D\\C.TXT"), NIL);
  makeFolder("t.txt");
  EXPECT_EQ(initials(GDE_FILE(NIL, "E:\\D")), "ABC");
}

TEST(FolderRemoval, TakesTheWholeTree) {
  for (const std::string& root : {kSecondDrive, kShare}) {
    for (const char* file : {"\\F\\BEZ", "\\F\\A\\B\\Č.DBF", "\\FIRMA\\A"}) writeFile(root + file);
    makeFolder(root + "\\F\\PRAZAN");
    EXPECT_EQ(REMOVE_FOLDER(root + "\\F"), NIL);
    EXPECT_THAT(namesIn(root), ElementsAre("FIRMA"));
  }
}

TEST(FolderRemoval, StopsAtTheFirstFileThatCannotGo) {
  for (const char* file : {"E:\\F\\A\\1", "E:\\F\\A\\2", "E:\\F\\B\\3"}) writeFile(file);
  setReadOnly("E:\\F\\A\\2");
  REMOVE_FOLDER("E:\\F");
  EXPECT_THAT(namesIn("E:\\F\\A"), ElementsAre("2"));
  EXPECT_TRUE(exists("E:\\F\\B\\3"));
}

TEST(FolderRemoval, NeverTouchesARootOrTakesNoNameForOne) {
  writeFile("E:\\D\\A");
  writeFile(kShare + "\\A");
  ASSERT_TRUE(setCurrentFolder("E:\\D"));
  for (const Value& folder :
       Array{NIL, "", "  ", "\\", "/", "..", "E:", "e:\\", "E:\\D\\..", "E:\\*", "E:\\D\\A",
             "\\\\?\\E:\\", kShare, kShare + "\\", "\\\\?\\UNC\\SRV\\DATA"}) {
    REMOVE_FOLDER(folder);
    ASSERT_TRUE(exists("E:\\D\\A") && exists(kShare + "\\A")) << folder;
  }
}

TEST(FolderRemoval, NeverFollowsALink) {
  writeFile("E:\\BOOKS\\KUPCI.DBF");
  makeFolder("E:\\F");
  makeLink("E:\\F", "LINK", "../BOOKS");
  REMOVE_FOLDER("E:\\F\\LINK\\");
  REMOVE_FOLDER("E:\\F");
  EXPECT_TRUE(exists("E:\\BOOKS\\KUPCI.DBF"));
}

}  // namespace
}  // namespace kreto::test
