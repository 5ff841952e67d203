/*
 * Checks the texts that tell a user where the program and its data are: the server, the locations,
 * the business year and the dates of the libraries. The functions draw on files, folders and
 * public variables, so each test sets these up first. Where a function shows a box, a User answers
 * it while the call waits.
 */
#include <gmock/gmock.h>
#include <kreto/kreto.h>
#include <kreto/system.h>

#include "support/boxes.h"
#include "support/files.h"
#include "support/user.h"

namespace kreto::test {
namespace {

using namespace std::string_literals;

TEST(ServerFacts, ComeFromTheClientsFilesOnlyWhenTheMarkerIsThere) {
  const std::string computer = COMPUTER_NAME().asText();
  const std::string user = USER_NAME().asText();
  const auto serverAndKind = [](const std::string& server, const std::string& type) {
    writeFile("server.net", server);
    writeFile("ADS.INI", "[SETTINGS]\r\nADS_SERVER_TYPE=" + type);
    const Array facts = COMPUTER_SERVER_SOFTWARE_SERVER().asArray();
    return facts[0].asText() + "|" + facts[1].asText();
  };

  // The marker file ADS does not exist yet, so both files are passed over and the server is this
  // computer.
  EXPECT_EQ(serverAndKind("SRV", "2"), computer + "|RAD BEZ ADS/ALS SERVERA");
  writeFile("ADS");
  // A server name of nothing but blanks and line ends falls back to this computer, and type 7 is
  // reported as the local server, type 1.
  EXPECT_EQ(serverAndKind(" \r\n \r\n", "7"), computer + "|ALS LOCAL SERVER (1)");
  // The s suffix keeps the text beyond its zero byte. The blank, the zero byte and the line end
  // are dropped, which leaves SRV.
  EXPECT_EQ(serverAndKind(" S\0RV\r\n"s, "4"), "SRV|AIS INTERNET SERVER (4)");
  EXPECT_EQ(COMPUTER_SERVER_SOFTWARE_SERVER(),
            Array({"SRV", "AIS INTERNET SERVER (4)", computer, user,
                   "Computer: " + computer + "\rUsername: " + user +
                       "\rRačunar Server: SRV\rSoftver Server: AIS INTERNET SERVER (4)"}));
}

TEST(LocationBox, NamesTheProgramAndItsData) {
  memvar::setPublic("DB_adresa", "E:\\2024");
  const std::string computer = COMPUTER_NAME().asText();
  const std::string text =
      "Verzija programa    : " + GDE_VER().asText() + "\rLokacija programa : \r" + programPath() +
      "\r \rLokacija baze podataka:\rE:\\2024\r \rAktivnost programa na lokaciji:\rC:\\PAKET\r \r"
      "Computer: " +
      computer + "\rUsername: " + USER_NAME().asText() + "\rRačunar Server: " + computer +
      " (server.net)\rSoftver Server: RAD BEZ ADS/ALS SERVERA (ads.ini)\r ";
  // With the argument 1 the text is returned and no box needs an answer; the call without it below
  // shows the same text.
  EXPECT_EQ(LOKACIJA_PROGRAMA_DATABASE(1), text);

  const User user([&](Desktop& desktop) {
    answerBox(desktop, {"Lokacije | Programa | Baze podataka", text});
  });
  LOKACIJA_PROGRAMA_DATABASE();
}

TEST(BusinessYear, IsCheckedAgainstTheCurrentFolder) {
  // The folder is judged first. In the third case the working year equals the folder's, yet it
  // gets NE ODGOVARA because 2000 is refused as a folder. 2999 is accepted, and there only the
  // year is wrong.
  const struct {
    std::string year;
    int workingYear;
    std::string status, folderVerdict, yearVerdict;
    BoxIcon icon;
  } cases[] = {{"2001", 2001, "OK", "ISPRAVAN", "ODGOVARA", BoxIcon::Information},
               {"2999", 2002, "GREŠKA", "ISPRAVAN", "NE ODGOVARA", BoxIcon::Question},
               {"2000", 2000, "GREŠKA", "NEISPRAVAN", "NE ODGOVARA", BoxIcon::Error}};
  for (const auto& c : cases) {
    test::makeFolder("E:\\" + c.year);
    // The verdict is about the current folder, so the change has to succeed before the call.
    ASSERT_TRUE(setCurrentFolder("E:\\" + c.year));
    memvar::setPublic("Godina_Rada", c.workingYear);
    const User user([&](Desktop& desktop) {
      answerBox(desktop, {"KONTROLA POSLOVNE GODINE",
                          c.status + "\rE:\\" + c.year + "\r  \rFOLDER OVE POSLOVNE GODINE JE " +
                              c.folderVerdict + "\t " + c.year + "\rGODINA RADA " + c.yearVerdict +
                              " POSLOVNOJ GODINI\t " + std::to_string(c.workingYear),
                          c.icon});
    });
    LOKACIJA_POSLOVNE_GODINE();
  }
}

TEST(LibraryDates, ListEachFileWithItsDate) {
  writeFile("A.DLL");
  setFileDate("A.DLL", 2022, 3, 15);
  const std::string longName(60, 'x');
  // A file that exists has its path filled up with dots and followed by its date; a missing one
  // gets an empty date. The second path has 69 characters, more than the 51 of its column.
  EXPECT_EQ(EXEDLL_VERZIJE(Array{"A.DLL"}, Array{longName}, 0),
            padRight("C:\\PAKET\\A.DLL", 51, '.') + " 15.03.2022   ;;;" +
                padRight("C:\\PAKET\\" + longName, 51) + "   .  .       ;");

  const User user([](Desktop& desktop) {
    // Without arguments the function shows two boxes in turn, and waits for each.
    for (const std::string kind : {"ADS KLIJENT-SERVER", "DBFNTX FILE-SERVER"}) {
      const Window box =
          desktop.waitFor("DLL Runtime biblioteke LEDRANOV™ za " + kind + " verziju");
      screenshot("library_dates_" + kind.substr(0, 3));
      box.push("   OK   ");
    }
  });
  const std::vector<std::string> lists = split(EXEDLL_VERZIJE().asText(), ";;;");
  ASSERT_EQ(lists.size(), 2u);
  // Each path contains PAKET once, so the pieces less one give the number of files: 24 in the
  // first list and 18 in the second.
  EXPECT_EQ(split(lists[0], "PAKET").size() - 1, 24u);
  EXPECT_EQ(split(lists[1], "PAKET").size() - 1, 18u);
}

}  // namespace
}  // namespace kreto::test
