#include <gmock/gmock.h>
#include <kreto/kreto.h>
#include <kreto/system.h>

#include <set>

#include "support/boxes.h"
#include "support/files.h"
#include "support/host.h"
#include "support/signals.h"
#include "tests/environment/workstation.h"

namespace kreto::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Prints the value of each argument.
HOST_PROGRAM(evaluating) {
  logInAs("Ana");
  for (const std::string& text : hostArguments()) tellTest(toText(Expression(text).evaluate()));
}

TEST(ProgramFolder, DropsOnlyTheLastPartOfTheProgramsPath) {
  for (const std::string folder : {"E:\\PLATE.EXE.OLD", "E:", "\\\\SRV\\DATA\\Računi"}) {
    Host host("evaluating",
              {.path = folder + "\\PLATE.EXE",
               .arguments = {"GDE_EXE()", "OBJEKATCFG()", "GDE_EXE_USER()", "TRICRTE1()"}});
    host.wait();
    EXPECT_THAT(split(host.output(), "\n"),
                ElementsAre(folder, folder + "\\ANA\\OBJEKAT.CFG", folder + "\\ANA", ".T.", ""));
    EXPECT_TRUE(exists(folder + "\\___"));
  }
}

TEST(ProgramFolder, TellsTheManualAndTheVersion) {
  duplicateFile(testProgramPath(), "PLATE.2023.EXE");
  setFileDate("PLATE.2023.EXE", 2022, 3, 5, 9, 41, 58);
  Host host("evaluating", {.path = "PLATE.2023.EXE",
                           .arguments = {"EXE_UPUTSTVO()", "EXE_UPUTSTVO('')", "GDE_VER()",
                                         "GDEVER()", "GDE_TIP()"}});
  host.wait();
  EXPECT_THAT(split(host.output(), "\n"),
              ElementsAre("C:\\PAKET\\TXT\\PLATE.TXT", "C:\\PAKET\\TXT\\PLATE.", "2022-03-05",
                          "2022-03-05|09-41", "Full screen TXT 32-bitni mod", ""));
}

TEST(CurrentFolder, EndsWithABackslashOnlyInTheRootOfADrive) {
  for (const std::string folder : {"E:\\", "E:\\FIRME\\2024", "\\\\SRV\\DATA\\FIRME"}) {
    makeFolder(folder);
    ASSERT_TRUE(setCurrentFolder(folder));
    EXPECT_EQ(GDE_SAM(), folder);
  }
}

class WorkFolders : public testing::Test {
 protected:
  WorkFolders() { logInAs("Ana"); }
};

TEST_F(WorkFolders, PathsAndTheFoldersThatTheyMake) {
  struct Case {
    const char* call;
    const char* path;
    const char* made;
  };
  const Case cases[] = {
      {"GDEEXE()", "", ""},
      {"GDESAM()", "", ""},
      {"GDETXT()", "\\TXT", ""},
      {"GDEHLP()", "\\HLP", ""},
      {"GDEDBF()", "\\DBF", ""},
      {"OBJEKATTCFG()", "\\ANA\\OBJEKATT.CFG", ""},
      {"GDE_EXE_USER()", "\\ANA", "ANA\\TMP"},
      {"GDE_EXE_USERFILE()", "\\ANA\\USER.DBF", "ANA\\TMP"},
      {"GDE_EXE_USERTMP()", "\\ANA\\TMP\\TMP.TMP", "ANA\\TMP"},
      {"GDE_EXE_TMP1(' a')", "\\ANA\\TMP\\ a", "ANA\\TMP"},
      {"GDE_EXE_TMP()", "\\TMP\\TEST.DBF", "TMP"},
      {"GDE_EXE_TMP('')", "\\TMP\\", "TMP"},
  };
  for (const auto& [call, path, made] : cases) {
    EXPECT_EQ(Expression(call).evaluate(), kProgramFolder + path);
    for (std::string folder = made; !folder.empty(); folder = folderOf(folder)) {
      EXPECT_TRUE(removeFolder(folder)) << call;
    }
    EXPECT_FALSE(exists("ANA") || exists("TMP") || exists("TXT")) << call;
  }
}

TEST_F(WorkFolders, OneThatCannotBeMadeEndsOnlyTheCallsThatNeedIt) {
  writeFile("ANA");
  writeFile("TMP");
  EXPECT_EQ(GDE_EXE_USER(), "C:\\PAKET\\ANA");
  EXPECT_EQ(TMP(), "ANA\\DATA.TMP");

  Desktop desktop;
  const std::pair<std::string, std::string> cases[] = {{"GDE_EXE_USERFILE()", "ANA\\TMP"},
                                                       {"GDE_EXE_USERTMP()", "ANA\\TMP"},
                                                       {"GDE_EXE_TMP()", "TMP"}};
  for (const auto& [call, folder] : cases) {
    Host host("evaluating", {.arguments = {call}});
    answerBox(desktop, {"Oštećen folder:", "C:\\PAKET\\" + folder, BoxIcon::Error});
    host.wait();
    EXPECT_EQ(host.output(), "") << call;
  }
}

TEST_F(WorkFolders, ADescriptionIsWrittenOnlyWithANewFolder) {
  usePackageDateFormat();
  const StoppedClock clock(Date(2026, 12, 19), 8, 5, 3);
  const std::string computer = COMPUTER_NAME().asText();
  EXPECT_EQ(USER_FOLDER(), "C:\\PAKET\\ANA");
  EXPECT_EQ(COMP_FOLDER(), "C:\\PAKET\\" + computer);

  const std::vector<std::string> lines = split(readFile("ANA\\userfolder.cfg"), kCrLf);
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 8),
              ElementsAre("USER FOLDER: ", "C:\\PAKET\\ANA", "19.12.2026", "08:05:03",
                          "UserName: ANA", "ComputerName: " + computer, " ",
                          "* PRISTUP APLIKACIJI KOJA SE NALAZI U LOKALNOM RAČUNARU:"));
  EXPECT_EQ(lines.back(), " ");
  EXPECT_EQ(split(readFile(computer + "\\compfolder.cfg"), kCrLf).size(), 20u);

  eraseFile("ANA\\userfolder.cfg");
  USER_FOLDER();
  EXPECT_THAT(namesIn("ANA"), IsEmpty());
}

TEST_F(WorkFolders, TemporaryNamesComeFromTheClock) {
  struct Case {
    int hour, minute, second, hundredths;
    const char* call;
    const char* name;
  };
  const Case cases[] = {
      {12, 34, 56, 78, "GDE_TMP()", "ANA\\__529678.TMP"},
      {0, 15, 5, 50, "GDE_TMP(' tf ', ' dbf ', 'E:')", "ANA\\tf90550.dbf"},
      {2, 46, 40, 7, "GDE_TMP('', '  ')", "ANA\\000007.TMP"},
      {0, 0, 0, 5, "GDETMP()", "ANA\\__005.TMP"},
      {0, 0, 0, 0, "TMP('SPISAK', 'DBF')", "ANA\\SPISAK.DBF"},
      {0, 0, 0, 0, "TMP('')", "ANA\\.TMP"},
      {12, 34, 56, 78, "JBR()", "2612194529678"},
  };
  ASSERT_TRUE(setCurrentFolder("E:"));
  memvar::setPublic("TmpFileName", "");
  for (const Case& test : cases) {
    const StoppedClock clock(Date(2026, 12, 19), test.hour, test.minute, test.second,
                             test.hundredths);
    EXPECT_EQ(Expression(test.call).evaluate(), test.name);
  }
  EXPECT_EQ(memvar::get("TmpFileName"), "ANA\\__005.TMP");
  EXPECT_TRUE(exists("E:\\ANA") && exists("C:\\PAKET\\ANA\\TMP"));
}

TEST_F(WorkFolders, NoTemporaryNameComesTwice) {
  const auto nameAt = [](int hour, int minute, int second) {
    const StoppedClock clock(today(), hour, minute, second, 99);
    return GDE_TMP();
  };
  EXPECT_EQ(nameAt(5, 33, 19), "ANA\\__999999.TMP");
  EXPECT_EQ(nameAt(5, 33, 19), "ANA\\__000000.TMP");
  // Ten thousand seconds later the clock ends in the same six digits.
  EXPECT_EQ(nameAt(8, 19, 59), "ANA\\__000001.TMP");
}

TEST(UniqueNumbers, DifferFromCallToCall) {
  std::set<std::string> numbers;
  for (int call = 0; call < 10; ++call) {
    EXPECT_TRUE(numbers.insert(JBR().asText()).second);
    const std::string name = GETUNAME().asText();
    EXPECT_TRUE(numbers.insert(name).second && std::ranges::all_of(name, isDigit)) << name;
  }
}

TEST(MarkerFile, IsSetTestedAndCleared) {
  usePackageDateFormat();
  const StoppedClock clock(Date(2026, 12, 19), 8, 5, 3);
  EXPECT_EQ(TRICRTE0(), false);
  EXPECT_EQ(TRICRTE2(), false);
  EXPECT_EQ(TRICRTE1(), true);
  EXPECT_EQ(readFile("___"), "19.12.2026 08:05:03");

  HeldFile held("___");
  EXPECT_EQ(TRICRTE0(), true);
  held.release();
  EXPECT_EQ(TRICRTE0(), false);

  makeFolder("___");
  EXPECT_EQ(TRICRTE1(), false);
}

}  // namespace
}  // namespace kreto::test
