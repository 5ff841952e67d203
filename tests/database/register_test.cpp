/*
 * Checks the register SERVER.DBF, whose first record tells where the database lies and which firm,
 * year and object are in use. CREATE_SERVER_VARIJABLE publishes that record in variables such as
 * DB_adresa, and the tests join these with bars to compare them as one text. The later tests
 * follow DB_PUT, which repairs the register, makes or opens the database, and can end the program.
 * Where an end is expected, DB_PUT runs in a host process.
 */
#include <gmock/gmock.h>
#include <kreto/kreto.h>
#include <kreto/tables.h>

#include "support/boxes.h"
#include "support/files.h"
#include "support/host.h"
#include "support/signals.h"
#include "support/user.h"
#include "support/values.h"
#include "tests/messages/boxes.h"

namespace kreto::test {
namespace {

using tables::FieldType;
using testing::HasSubstr;

const std::string kRegister = kProgramFolder + "\\DBF\\SERVER.DBF";
const std::string kDemoFolder = kProgramFolder + "\\FIRME\\FIRMA-01\\2001";
const std::string kDemoLocation = kDemoFolder + "|01|DEMO FIRMA|2001|01";

// Reads only the memory variables, so it shows what the last call published; storedLocation loads
// them from the register first.
std::string publishedLocation() {
  return Expression("DB_adresa+'|'+DB_firma+'|'+DB_naziv+'|'+DB_godina+'|'+DB_objekt")
      .evaluate()
      .asText();
}

std::string storedLocation(const Value& file = NIL) {
  CREATE_SERVER_VARIJABLE(file);
  return publishedLocation();
}

/// With a field that the present layout lacks, and without three that it has.
void createOldRegister(const std::vector<std::string>& folders,
                       const std::string& file = kRegister) {
  const std::string folder = file.substr(0, file.rfind('\\'));
  if (!exists(folder)) makeFolder(folder);
  tables::create(file, {{"DB_ADRESA_", FieldType::Text, 60},
                        {"VISAK", FieldType::Logical},
                        {"DB_NAZIV_", FieldType::Text, 10},
                        {"DB_FIRMA_", FieldType::Text, 2}});
  // The borrowed area closes the table on return, so that the tests can read the file and have it
  // replaced.
  const tables::BorrowedArea area;
  tables::Table& table = tables::use(file);
  for (const std::string& folder : folders) {
    ASSERT_TRUE(table.append());
    table.put("DB_ADRESA_", folder);
    table.put("DB_NAZIV_", "Čelik");
    table.put("DB_FIRMA_", "7");
  }
}

TEST(Register, StoresEachValueOrItsDefaultAndKeepsTheCallersArea) {
  tables::select(3);
  CR_SERV("DRUGI");
  // Naming another register must not create the usual one.
  EXPECT_FALSE(exists(kRegister));
  EXPECT_EQ(storedLocation("DRUGI"), kDemoLocation);
  EXPECT_EQ(memvar::get("FI_adresa"), false);

  // "x" is no number and becomes 00, the missing name takes its default, and "23" and "3" are
  // padded to 0023 and 03.
  CREATE_SERVER_UPIS(" E:\\FIRMA-07\\2024", "x", NIL, "23", "3", "DRUGI");
  EXPECT_EQ(storedLocation("DRUGI"), "E:\\FIRMA-07\\2024|00|DEMO FIRMA|0023|03");
  memvar::declarePublic("pos_cgod");
  // Firm 00 and year 0023 are replaced by those in the folder E:\FIRMA-07\2024, while the object
  // 03 stays as it was.
  X_SERVER("DRUGI");
  EXPECT_EQ(storedLocation("DRUGI"), "E:\\FIRMA-07\\2024|07|DEMO FIRMA|2024|03");
  EXPECT_EQ(memvar::get("pos_cgod"), 12);

  // An empty folder stands for the demo folder. Firm 05 was given and is kept, although that
  // folder is named FIRMA-01.
  CREATE_SERVER_UPIS("", "5", "Žito", NIL, NIL, "DRUGI");
  X_SERVER("DRUGI");
  EXPECT_EQ(storedLocation("DRUGI"), kDemoFolder + "|05|Žito|2001|01");
  EXPECT_EQ(memvar::get("FI_adresa"), kDemoFolder);
  // Called without a file it turns to the usual register, which this test has not created.
  EXPECT_THAT(errorOf([] { CREATE_SERVER_UPIS(); }), HasSubstr("SERVER.DBF cannot be opened"));
  EXPECT_EQ(tables::selectedArea(), 3);
  EXPECT_EQ(USEDAREAS(), Array());
}

TEST(Register, IsShownAsItIsStored) {
  CREATE_SERVER("drugi.dbf");
  const User user([](Desktop& desktop) {
    answerBox(desktop, {"SADRŽAJ SERVERA",
                        "SERVER: drugi.dbf\r\n \r\nAdresa Baze podataka: \r\n" + kDemoFolder +
                            "\r\nŠifra firme klijenta 01\r\nNaziv firme klijenta " +
                            padRight("DEMO FIRMA", 25) +
                            "\r\nPoslovna godina firme 2001\r\nAktivni objekat firme 01"
                            "\r\nInterna oznaka firme   ",
                        BoxIcon::Information});
  });
  CREATE_SERVER_SADRZAJ("drugi.dbf");
}

TEST(Register, OfTheOldLayoutIsRebuiltOnlyOnceItsCopyIsMade) {
  createOldRegister({"E:\\PRVA", "E:\\DRUGA"});
  const std::string old = readFile(kRegister);
  // The default folder is set elsewhere, yet the copy is expected in the current folder.
  tables::setDefaultFolder(kShare);
  writeFile("server_stari.dbf");
  // The read-only file stands in the way of the copy, so the rebuild has to stop while the
  // register is still untouched.
  setReadOnly("server_stari.dbf");
  EXPECT_THAT(errorOf([] { CR_SERV_IZMENI(); }), HasSubstr("cannot be copied"));
  EXPECT_EQ(readFile(kRegister), old);

  setReadOnly("server_stari.dbf", false);
  // What a killed rebuild left, and what one that still runs is writing.
  writeFile(kRegister + ".~4242", "killed");
  writeFile(kRegister + ".~77", "running");
  {
    // Holding the file open makes it look like that of a running rebuild, which has to be spared.
    const HeldFile running(kRegister + ".~77");
    const User user([](Desktop& desktop) { answerBox(desktop, {"SERVIS", "SERVER IZMENJEN"}); });
    CREATE_SERVER_IZMENI();
  }
  EXPECT_FALSE(exists(kRegister + ".~4242"));
  EXPECT_TRUE(exists(kRegister + ".~77"));
  // The layout is now the present one, so this call shows no box. It must not write the copy again
  // either, or the old content would be lost.
  CREATE_SERVER_IZMENI();
  EXPECT_EQ(readFile("server_stari.dbf"), old);
  // Firm "7" is padded to 07. The old layout had no year and no object, which come out as zeros.
  EXPECT_EQ(storedLocation(), "E:\\PRVA|07|Čelik|0000|00");
  EXPECT_EQ(tables::use(kRegister).recordCount(), 2u);
  // Four old fields, less the one dropped, plus the three added.
  EXPECT_EQ(tables::current().fields().size(), 6u);
}

// The drive fills while the new register is written beside the old one.
TEST(Register, ThatCannotBeRebuiltStaysInUseUntilARebuildSucceeds) {
  const std::string small = smallDrive();
  if (small.empty()) GTEST_SKIP() << "no small drive to fill: " << whyNoSmallDrive();
  constexpr int kRecords = 2000;
  constexpr std::uint64_t kRoom = 40 * 4096;
  const std::string file = small + "\\SERVER.DBF";
  std::vector<std::string> folders;
  for (int n = 0; n < kRecords; ++n) folders.push_back("E:\\FIRMA-07\\" + std::to_string(n));
  createOldRegister(folders, file);
  const std::string old = readFile(file);
  // The 163,840 bytes of room come to about 81 for each of the 2000 records, too few for the new
  // layout, so the write runs out of space.
  fillDrive(small + "\\PUNO.BIN", kRoom);

  // The second attempt shows that the first left nothing behind that would change the outcome.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THAT(errorOf([&] { CREATE_SERVER_IZMENI(file); }), HasSubstr("cannot be written"));
    // A plain comparison keeps the whole table out of the message if it fails.
    EXPECT_TRUE(readFile(file) == old);
    EXPECT_THAT(namesIn(small), testing::UnorderedElementsAre("SERVER.DBF", "PUNO.BIN"));
  }

  eraseFile(small + "\\PUNO.BIN");
  {
    const User user([](Desktop& desktop) { answerBox(desktop, {"SERVIS", "SERVER IZMENJEN"}); });
    CREATE_SERVER_IZMENI(file);
  }
  const tables::BorrowedArea area;
  tables::Table& rebuilt = tables::use(file);
  EXPECT_EQ(rebuilt.fields().size(), 6u);
  ASSERT_EQ(rebuilt.recordCount(), static_cast<tables::RecordNumber>(kRecords));
  rebuilt.goBottom();
  // The last record shows that the rebuild copied the table to its end.
  EXPECT_EQ(trim(toText(rebuilt.get("DB_ADRESA_"))), folders.back());
}

HOST_PROGRAM(opensDatabase) {
  DB_PUT();
  // Sent only if DB_PUT returns. expectEndAfter requires an empty output, so this line reveals a
  // program that did not end.
  tellTest("went on");
}

/// Starts a program that shows these boxes and ends in `DB_PUT`.
void expectEndAfter(const std::vector<ExpectedBox>& boxes) {
  Desktop desktop;
  Host host("opensDatabase");
  for (const ExpectedBox& box : boxes) answerBox(desktop, box);
  // The output is complete only after the host has ended.
  host.wait();
  EXPECT_EQ(host.output(), "");
}

ExpectedBox legend(const std::string& subCode) {
  return {"Greška: " + subCode, "8999: OŠTEĆEN JE FAJL SERVER.DBF\r8034: ZAUZET U MREŽI SERVER.DBF",
          BoxIcon::Error};
}

TEST(RepairCheck, DeletesARegisterThatIsDamagedOrEmpty) {
  const std::string restart = "* PONOVO STARTUJTE PROGRAM *";
  writeFile(kRegister, "not a table");
  expectEndAfter({legend("8999"), {"SERVER JE REPARIRAN", restart, BoxIcon::Error}});
  EXPECT_FALSE(exists(kRegister));

  // A register that is a sound table but has no record shows no legend, only the box that asks for
  // a restart.
  createOldRegister({});
  expectEndAfter({{"SERVER JE REKONSTRUISAN", restart, BoxIcon::Error}});
  EXPECT_FALSE(exists(kRegister));
}

TEST(RepairCheck, KeepsARegisterThatIsBusyOrOutOfReach) {
  // Makes a good register first, so that being busy or read-only is the only thing wrong with it.
  DB_PUT();
  tables::use(kRegister);
  expectEndAfter({legend("8034")});
  tables::close();

  setReadOnly(kRegister);
  expectEndAfter({legend("8000")});
  setReadOnly(kRegister, false);
  // The register still holds its values, so neither failed start deleted or emptied it.
  EXPECT_EQ(storedLocation(), kDemoLocation);
}

TEST(DatabaseStart, MakesTheDemoFirmAtFirstAndThenFollowsTheRegister) {
  DB_PUT();
  EXPECT_EQ(publishedLocation(), kDemoLocation);
  EXPECT_EQ(Expression("{ST_adresa, TX_adresa, FI_adresa}").evaluate(),
            Array({kProgramFolder, kProgramFolder + "\\TXT", kDemoFolder}));
  EXPECT_TRUE(exists("TXT") && exists("HLP") && exists(kDemoFolder));
  EXPECT_EQ(dateFormat(), "dd.mm.yyyy");

  const std::string folder = kShare + "\\FIRMA-02\\2025";
  makeFolder(folder);
  // Without a file name the entry goes to the usual register, which the first DB_PUT has made.
  CREATE_SERVER_UPIS(folder, "2", "Žito", "2025");
  DB_PUT();
  EXPECT_EQ(publishedLocation(), folder + "|02|Žito|2025|01");
  EXPECT_EQ(tables::defaultFolder(), folder);
  EXPECT_EQ(tables::searchPath(), folder);
}

TEST(DatabaseStart, FallsBackToTheDemoFirmAltogether) {
  DB_PUT();
  CREATE_SERVER_UPIS("\\\\UGASEN\\DATA\\2025", "2", "Žito", "2025", "9");
  Listener listener;
  const User user([](Desktop& desktop) {
    const Window box = desktop.waitFor("DEMO FIRMA");
    EXPECT_EQ(boxText(box),
              "Nemoguć pristup podacima firme;na učitanoj lokaciji - adresi:;"
              "\\\\UGASEN\\DATA\\2025; ;Program otvara DEMO FIRMU:;" +
                  kDemoFolder);
    screenshot("demo_firm");
    box.push("  Nastavi  ");
  });
  DB_PUT();
  EXPECT_EQ(listener.heard().size(), 2u);
  EXPECT_EQ(publishedLocation(), kDemoLocation);
  // Read from the register again, so the demo firm was stored there and not just published.
  EXPECT_EQ(storedLocation(), kDemoLocation);
  EXPECT_EQ(tables::defaultFolder(), kDemoFolder);
}

TEST(DatabaseStart, EndsWhenAFolderCannotBeMade) {
  // A file of this name prevents the folder FIRME from being made. The program has to stop before
  // it creates a register.
  writeFile("FIRME");
  expectEndAfter({{"STOP PROGRAMA", "Nemoguć pristup bazi podataka:\r\nC:\\PAKET\\FIRME"}});
  EXPECT_FALSE(exists(kRegister));
}

}  // namespace
}  // namespace kreto::test
