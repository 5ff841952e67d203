#include <gmock/gmock.h>
#include <kreto/kreto.h>

#include "support/files.h"
#include "tests/environment/workstation.h"

namespace kreto::test {
namespace {

using Paths = std::vector<std::string>;

class Cleanup : public testing::Test {
 protected:
  Cleanup() { logInAs("Ana"); }

  /// Writes both kinds of files, sweeps, and checks which are left.
  static void expectSweep(const Value& folder, const Paths& going, const Paths& staying) {
    for (const Paths& paths : {going, staying}) {
      for (const std::string& path : paths) writeFile(path);
    }
    TMP_ISPRAZNI(folder);
    for (const std::string& path : going) EXPECT_FALSE(exists(path)) << path;
    for (const std::string& path : staying) EXPECT_TRUE(exists(path)) << path;
  }
};

TEST_F(Cleanup, SweepsADataFolder) {
  makeFolder("E:\\2024");
  ASSERT_TRUE(setCurrentFolder("E:\\2024"));
  const std::string computer = COMPUTER_NAME().asText();
  Paths going = {"REPORT.TXT", "a.prn"};
  for (const std::string type : {"TMP", "DBF", "NTX", "DBT", "CDX", "DOK", "TAR", "VAL", "NAL"}) {
    going.insert(going.end(), {computer + "\\A." + type, "ANA\\A." + type});
  }
  expectSweep(NIL, going,
              {"KUPCI.DBF", computer + "\\NOTE.DOC", computer + "\\A.DBFOLD", "IVA\\A.DBF"});
  EXPECT_FALSE(exists("ANA"));
}

TEST_F(Cleanup, SweepsTheProgramFolderWhateverFolderIsNamed) {
  expectSweep("E:\\NEMA",
              {"GLAVNI.CFG", "A.PRN", "TXT\\A.TXT", "TXT\\A.PRN", "TMP\\A.DBF", "TMP\\A.CDX",
               "ANA\\T.TXT", "ANA\\TMP\\A.TXT", "ANA\\TMP\\A.NTX"},
              {"STAMPA.TXT", "TXT\\A.PDF", "TMP\\A.TXT", "ANA\\U.TXT", "ANA\\USER.DBF"});
  EXPECT_FALSE(exists("ANA\\TMP"));
}

TEST_F(Cleanup, SparesTheUsersTablesInTheProgramFolderHoweverItIsSpelt) {
  for (const char* current : {"C:\\PAKET", "c:\\paket"}) {
    ASSERT_TRUE(setCurrentFolder(current));
    expectSweep(NIL, {"STAMPA.TXT"}, {"ANA\\USER.DBF"});
  }
}

TEST_F(Cleanup, ABlankFolderIsNotTheRootOfTheDrive) {
  ASSERT_TRUE(setCurrentFolder("E:"));
  for (const char* blank : {"", "  "}) {
    expectSweep(blank, {"C:\\PAKET\\GLAVNI.CFG"}, {"E:\\A.TXT", "E:\\ANA\\A.DBF"});
  }
}

TEST_F(Cleanup, AFileInTheWayOfTheUsersFolderGoesOnlyForTheMakersName) {
  ASSERT_TRUE(setCurrentFolder("E:"));
  for (const auto& [user, removed] : {std::pair("TAVO", true), {"AV", true}, {"PETAR", false}}) {
    logInAs(user);
    const Paths files = {kProgramFolder + "\\" + user, user};
    for (const std::string& file : files) writeFile(file);
    TAVO();
    for (const std::string& file : files) EXPECT_NE(exists(file), removed) << file;
  }
}

}  // namespace
}  // namespace kreto::test
