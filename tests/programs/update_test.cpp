#include <kreto/system.h>

#include "dialogue.h"
#include "installs.h"
#include "support/boxes.h"
#include "support/files.h"
#include "support/host.h"
#include "support/servers.h"

namespace kreto::test {
namespace {

using namespace testing;

constexpr const Export& update = HTTP_PREUZMI_ZADNJU_VERZIJU_PROGRAMA;
constexpr char kOutdated[] = "NEMATE ZADNJU VERZIJU PROGRAMA";

/// A program of the package that updates itself from the address in its argument.
HOST_PROGRAM(outdatedProgram) {
  update(hostArguments()[0]);
  FAIL() << "the program did not end";
}

HOST_PROGRAM(setupProgram) { writeFile("updated"); }

void answerQuestion(Desktop& desktop, const std::string& button) {
  desktop.waitFor("DOWNLOAD I INSTALACIJA").push(button);
}

void agreeToDownload(Desktop& desktop) {
  readBox(desktop, kOutdated, _);
  answerQuestion(desktop, "  YES  ");
}

void readSuccess(Desktop& desktop, const std::string& name) {
  answerBox(desktop, {"OK",
                      "PREUZIMANJE Dopune Programa\r\n     " + name +
                          "\r\nu računar je uspešno završeno\r\n \r\nRESTARTUJTE PROGRAM",
                      BoxIcon::Information});
}

class Update : public Test {
 protected:
  void TearDown() override { EXPECT_FALSE(isWaitDisplayOpen()); }

  static void keepOldCopy(const std::string& name) {
    writeFile(name, "old");
    setFileDate(name, 1994, 11, 5, 23, 59);
  }

  const WebSite site;
};

TEST_F(Update, AnArchiveReplacesTheProgramThatWasRunning) {
  const std::string extractor = environmentVariable("KRETO_EXTRACTOR");
  const std::string newProgram = sampleBytes(100'000);
  writeFile("E:\\PLATE.EXE", newProgram);
  ASSERT_EQ(Host(extractor, {.arguments = {"a", "E:\\new.zip", "E:\\PLATE.EXE"}}).wait(), 0);

  for (const auto& [folder, name, word] :
       {std::tuple{kProgramFolder, "dopuna.zip", "dopuna.zip"},
        std::tuple{kShare + "\\PAKET", "nova dopuna.Zip", "\"nova dopuna.Zip\""}}) {
    site.publish(name, readFile("E:\\new.zip"));
    duplicateFile(extractor, folder + "\\7za.exe");
    Desktop desktop;
    Host host(
        "outdatedProgram",
        {.path = folder + "\\PLATE.EXE", .arguments = {site.address(name)}, .folder = "E:\\"});
    agreeToDownload(desktop);
    readSuccess(desktop, name);
    EXPECT_EQ(host.wait(), 0);

    // Opening the old file would get in the extractor's way.
    const std::string program = folder + "\\PLATE.EXE";
    const auto isReplaced = [&] {
      return findEntry(program).value_or(FileEntry()).size == std::ssize(newProgram) &&
             kreto::readFile(program) == newProgram;
    };
    waitUntil(isReplaced, "the new " + program);
    EXPECT_THAT(readFile(folder + "\\DOPUNA_UNZIP.CMD"),
                HasSubstr("\r\n7za e -y -oDOPUNA " + std::string(word) + "\r\n"));
  }
}

// The program folder lies on a drive with room for the download, and then for unpacking it.
TEST_F(Update, AnArchiveThatCannotBeUnpackedWholeIsOfferedAgain) {
  const std::string small = smallDrive();
  if (small.empty()) GTEST_SKIP() << "no small drive to fill: " << whyNoSmallDrive();
  if (sizeof(void*) == 8 && !otherWordSizeRuns()) {
    GTEST_SKIP() << "only the 32-bit extractor fits the small drive, and it does not run here";
  }
  const std::string folder = small + "\\PAKET";
  const std::string extractor = environmentVariable("KRETO_SMALL_EXTRACTOR");
  duplicateFile(extractor, folder + "\\7za.exe");
  const std::string program = folder + "\\PLATE.EXE";
  duplicateFile(exampleProgram("KRETOEVAL.EXE"), program);
  const std::string oldProgram = readFile(program);

  // It packs small, and there is room for it beside the program, and then for its copy, but only
  // just.
  std::string newProgram;
  while (newProgram.size() < 80'000) newProgram += "novi program ";
  writeFile("E:\\PLATE.EXE", newProgram);
  writeFile("E:\\POMOC.TXT", "uputstvo");
  ASSERT_EQ(
      Host(extractor, {.arguments = {"a", "E:\\new.zip", "E:\\PLATE.EXE", "E:\\POMOC.TXT"}}).wait(),
      0);
  const std::string archive = readFile("E:\\new.zip");
  site.publish("dopuna.zip", archive);
  // The download, and the command file beside its neighbour.
  constexpr std::uint64_t kPage = 4096;
  fillDrive(small + "\\PUNO.BIN", (archive.size() / kPage + 3) * kPage);

  const auto install = [&](const std::string& news, const std::string& picture) {
    Desktop desktop;
    Host host(exampleProgram("KRETOEVAL.EXE"),
              {.path = program,
               .arguments = {"HTTP_PREUZMI_ZADNJU_VERZIJU_PROGRAMA(\"" +
                             site.address("dopuna.zip") + "\")"},
               .folder = "E:\\"});
    readBox(desktop, kOutdated, HasSubstr(news), picture);
    answerQuestion(desktop, "  YES  ");
    readSuccess(desktop, "dopuna.zip");
    EXPECT_EQ(host.wait(), 0);
    waitForWhatItStarted(host);
  };
  install(";PREUZMITE ZADNJU DOPUNU PROGRAMA;", "");
  EXPECT_TRUE(readFile(program) == oldProgram);
  EXPECT_THAT(namesIn(folder), UnorderedElementsAre("7za.exe", "PLATE.EXE", "dopuna.zip",
                                                    "dopuna.zip.INSTALACIJA", "DOPUNA_UNZIP.CMD"));

  eraseFile(small + "\\PUNO.BIN");
  install(": 06.11.1994;Prethodna instalacija ove Dopune Programa nije završena;PREUZMITE",
          "update_unfinished");
  EXPECT_TRUE(readFile(program) == newProgram);
  EXPECT_EQ(readFile(folder + "\\POMOC.TXT"), "uputstvo");
  EXPECT_TRUE(readFile(folder + "\\DOPUNA\\PLATE.EXE") == newProgram);
  EXPECT_THAT(namesIn(folder), UnorderedElementsAre("7za.exe", "PLATE.EXE", "POMOC.TXT", "DOPUNA",
                                                    "dopuna.zip", "DOPUNA_UNZIP.CMD"));
}

TEST_F(Update, AProgramIsRun) {
  installHost("setupProgram", "E:\\setup.exe");
  site.publish("setup.exe", readFile("E:\\setup.exe"));
  Desktop desktop;
  Host host("outdatedProgram", {.arguments = {site.address("setup.exe")}});
  agreeToDownload(desktop);
  readSuccess(desktop, "setup.exe");
  EXPECT_EQ(host.wait(), 0);
  waitUntil([] { return exists("updated"); }, "the update program");
}

TEST_F(Update, AnyOtherFileIsStampedSoThatTheNextRunFindsItCurrent) {
  site.publish("cene.dbf", "new");
  const User user([](Desktop& desktop) {
    readBox(desktop, kOutdated,
            StartsWith("Nemate u računaru Dopunu Programa:;     cene.dbf;Datum Dopune koja se "
                       "preuzima je: 06.11.1994;PREUZMITE ZADNJU DOPUNU PROGRAMA;"));
    answerQuestion(desktop, "  YES  ");
    readSuccess(desktop, "cene.dbf");
    readBox(desktop, "IMATE ZADNJU VERZIJU PROGRAMA",
            HasSubstr(";VEĆ IMATE ZADNJU DOPUNU PROGRAMA;"));
    answerQuestion(desktop, "  NO  ");
    readBox(desktop, kOutdated,
            StartsWith("Preuzimanje Dopune Programa:;     cene.dbf;Datum Dopune koja je u ovom "
                       "računaru je: 05.11.1994;Datum Dopune koju je moguće preuzeti je: "
                       "06.11.1994;PREUZMITE"),
            "update_comparison");
    answerQuestion(desktop, "  NO  ");
  });
  EXPECT_EQ(update(site.address("cene.dbf")), NIL);
  EXPECT_EQ(readFile("cene.dbf"), "new");
  EXPECT_EQ(findEntry("cene.dbf")->lastWrite.timeText(), "08:49:37");
  EXPECT_EQ(update(site.address("cene.dbf")), NIL);

  keepOldCopy("cene.dbf");
  EXPECT_EQ(update(site.address("cene.dbf")), NIL);
  EXPECT_EQ(readFile("cene.dbf"), "old");
}

TEST_F(Update, WithoutADateFromTheServerNothingIsAsked) {
  site.publish("a.zip", "new");
  site.publish("NOVA DOPUNA.ZIP", "new");
  const std::string badName = "Naziv fajla Dopune Programa nije dozvoljen:;";
  const std::pair<std::string, std::string> cases[] = {
      {site.address("b.zip"), "Status: 404;Not Found;"},
      {site.address("a.zip", "undated"), "Status: 200;Server ne javlja datum"},
      {"http://127.0.0.1:1/a.zip", "Status: 0;Server ne odgovara;"},
      {site.address("a.zip", "plain", WebSite::Port::Untrusted), "Status: 0;Sertifikat"},
      {site.address(""), badName},
      {site.address(".."), badName},
      {site.address("..\\a.zip"), badName},
      {site.address("E:a.zip"), badName},
      {"http://ana:tajna@localhost", badName + "     ana:***@localhost;"},
      // The interpreter would read it as a variable.
      {site.address("NOVA%20DOPUNA.ZIP"), badName + "     NOVA%20DOPUNA.ZIP;"},
  };
  for (const auto& [address, text] : cases) {
    const User user = reader("STOP-GREŠKA", StartsWith(text));
    EXPECT_EQ(update(address), NIL);
  }
  EXPECT_THAT(namesIn("."), Not(Contains(HasSubstr("DOPUNA"))));
}

TEST_F(Update, AFailedDownloadKeepsTheOldCopyAndInstallsNothing) {
  site.publish("a.exe", sampleBytes(100'000));
  keepOldCopy("a.exe");
  const User user([](Desktop& desktop) {
    agreeToDownload(desktop);
    readBox(desktop, "STOP DOŠLO JE DO GREŠKE",
            StartsWith("Status: 503;ZADNJA DOPUNA PROGRAMA NIJE PREUZETA;"));
    for (int i = 0; i < 2; ++i) {
      agreeToDownload(desktop);
      answerBox(desktop, {"STOP",
                          "PREUZIMANJE Dopune Programa \r\n     a.exe\r\nu računar nije uspelo\r\n"
                          " \r\nPONOVITE PREUZIMANJE",
                          BoxIcon::Error});
    }
  });
  EXPECT_EQ(update(site.address("a.exe", "headonly")), NIL);
  EXPECT_EQ(update(site.address("a.exe", "cut")), false);
  EXPECT_EQ(update(site.address("a.exe", "chunkedcut")), false);
  EXPECT_EQ(readFile("a.exe"), "old");
  EXPECT_FALSE(exists("START.CMD"));
}

TEST_F(Update, AnEmptyUpdateIsNotInstalled) {
  site.publish("a.exe", "");
  const User user([](Desktop& desktop) {
    agreeToDownload(desktop);
    readBox(desktop, "STOP::PROGRAM JE OŠTEĆEN",
            HasSubstr(";C:\\PAKET\\a.exe;oštetilo je Program.;"), "update_empty");
  });
  EXPECT_EQ(update(site.address("a.exe")), false);
}

TEST(HttpDate, BecomesThePackagesDate) {
  EXPECT_EQ(HTTP_DATUM("Sun, 06 Nov 1994 08:49:37 GMT"), "06.11.1994");
  EXPECT_EQ(HTTP_DATUM("Mon, 31 May 2021 00:00:00 GMT"), "31.05.2021");
  EXPECT_EQ(HTTP_DATUM("Sun, 06 Nov 1994"), ".00.");
  EXPECT_EQ(HTTP_DATUM(""), ".00.");
}

}  // namespace
}  // namespace kreto::test
