/*
 * Tests how a program of the package is switched to a business object and then started.
 * REFERAT_OTVARA_OBJEKAT looks the object type up in the register, writes the object found into
 * the user's active object file and copies it to the user's table; STARTUJ_REFERAT does this
 * before it runs the program. The result code is 0 for success, and the failures tested here show
 * a box that a User must close.
 */
#include <kreto/tables.h>

#include "dialogue.h"
#include "support/files.h"
#include "support/host.h"

namespace kreto::test {
namespace {

using namespace testing;
using tables::FieldType;

const std::string kActiveObject = "C:\\PAKET\\PETAR-PETROVI-\\OBJEKAT.CFG";
const std::string kUserTable = "C:\\PAKET\\PETAR-PETROVI-\\SERVER.DBF";
const std::string kRegister = "E:\\SP_OB.DBF";

// Stands in for the started program. It records its arguments and the active object as it sees
// them, so a missing "seen" file proves that no program ran.
HOST_PROGRAM(workProgram) {
  writeFile("seen", join(hostArguments(), ",") + ":" + readFile(kActiveObject));
}

void makeTable(const std::string& path, const std::vector<tables::Field>& fields,
               const std::vector<std::vector<std::string>>& records) {
  tables::create(path, fields);
  const tables::BorrowedArea area;
  tables::Table& table = tables::use(path);
  for (const auto& record : records) {
    ASSERT_TRUE(table.append());
    for (size_t i = 0; i < record.size(); ++i) table.put(i + 1, record[i]);
  }
}

class BusinessObjects : public Test {
 protected:
  // The calls under test open tables of their own. TearDown checks that this area is selected
  // again and that no table was left open.
  static constexpr int kCallersArea = 5;

  BusinessObjects() {
    installHost("workProgram", "ROBA.EXE");
    USER_FOLDER();
    // Two rows have type R1, and the first one, 07, is the one that gets chosen. The r0 in lower
    // case is not found by a search for R0.
    makeTable(kRegister,
              {{"OZNAK_", FieldType::Text, 2},
               {"SIFRA_", FieldType::Text, 2},
               {"NAZIV1_", FieldType::Text, 30}},
              {{"r0", "01", "Radnja"},
               {"R1", "07", "Centralni magacin u Čačku br 2"},
               {"R1", "08", "Drugi magacin"}});
    makeTable(kUserTable,
              {{"DB_OBJEKT_", FieldType::Text, 2},
               {"DB_OBJEKO_", FieldType::Text, 30},
               {"DB_TAVO_", FieldType::Text, 2}},
              {{}});
    tables::setDefaultFolder("E:");
    tables::select(kCallersArea);
  }

  void TearDown() override {
    EXPECT_EQ(tables::selectedArea(), kCallersArea);
    EXPECT_THAT(tables::usedAreas(), IsEmpty());
  }
};

TEST_F(BusinessObjects, TheWorkProgramFindsItsObjectActive) {
  for (const char* name : {"XPRV", "XTRE", "XCET"}) memvar::declarePublic(name);
  memvar::setPublic("t_xt", ">");
  memvar::setPublic("cr", "\n");
  STARTUJ_REFERAT("ROBA.EXE", "a R1 c d", "Roba", false);

  // The second word, R1, is the object type. The file holds the number, the name in 25 characters
  // and the type, so "Centralni magacin u Čačku br 2" loses its last five characters here, while
  // the table and the message keep all 30.
  EXPECT_EQ(readFile("seen"), "a,R1,c,d:07 Centralni magacin u Čačku R1");
  // The first, third and fourth words of the argument text land in these variables.
  EXPECT_EQ(Expression("XPRV + XTRE + XCET + cUser").evaluate(), "acdPETAR-PETROVI-");
  // The message is appended to what t_xt held before, the ">", with cr as its line break.
  EXPECT_EQ(memvar::get("t_xt"),
            ">AKTIVIRAN JE OBJEKAT \n07 Centralni magacin u Čačku br 2 R1\n"
            "REFERAT RADI SA TIM OBJEKTOM \n");
  EXPECT_EQ(tables::use(kUserTable).evaluate("DB_OBJEKT_ + DB_OBJEKO_ + DB_TAVO_"),
            "07Centralni magacin u Čačku br 2R1");
  tables::close();
}

TEST_F(BusinessObjects, SomeTypesNeedNoRegister) {
  eraseFile(kRegister);
  writeFile(kActiveObject, "07 " + padRight("Magacin", 25) + " R1");
  // The active object is already an R1, so 0 comes back though the register is gone. Without that
  // file the same loss gives 2, as the next test shows.
  EXPECT_EQ(REFERAT_OTVARA_OBJEKAT("r1"), 0);
  EXPECT_EQ(REFERAT_OTVARA_OBJEKAT(""), 0);
  EXPECT_EQ(REFERAT_OTVARA_OBJEKAT("**"), 1);
  STARTUJ_REFERAT("ROBA.EXE", "a 00", "", false);
  EXPECT_FALSE(exists("seen"));
}

TEST_F(BusinessObjects, EachFailureHasItsBoxAndCode) {
  // The boxes are read in the order of the three calls below: type not in the register, register
  // held by another user, register missing.
  const User user([](Desktop& desktop) {
    readBox(desktop, "STOP",
            StartsWith("Radnja;Ne može se aktivirati referat:;RADNJA;jer;"
                       "Firma nema u Registru Objekata objekat:;PRODAVNICA ROBE U MALOPRODAJI;"),
            "no_object");
    readBox(desktop, "Mreža", "Spisak objekata zauzet");
    readBox(desktop, "Oštećenje podataka", "Nema Spiska objekata");
  });
  EXPECT_EQ(REFERAT_OTVARA_OBJEKAT("R0", "Radnja"), 4);
  HeldFile otherUser(kRegister);
  EXPECT_EQ(REFERAT_OTVARA_OBJEKAT("R1"), 3);
  otherUser.release();
  eraseFile(kRegister);
  EXPECT_EQ(REFERAT_OTVARA_OBJEKAT("R1"), 2);
  EXPECT_FALSE(exists(kActiveObject));
}

TEST_F(BusinessObjects, NoProgramStartsWhenTheSwitchCannotBeWritten) {
  const HostWindow host;
  writeFile(kActiveObject, "old");
  setReadOnly(kActiveObject);
  const std::string table = readFile(kUserTable);
  const User user([](Desktop& desktop) {
    for (int i = 0; i < 2; ++i) readBox(desktop, "STOP", HasSubstr(kActiveObject));
  });
  // The code 3 of a busy register also stands for an active object file that cannot be written.
  EXPECT_EQ(REFERAT_OTVARA_OBJEKAT("R1"), 3);
  STARTUJ_REFERAT("ROBA.EXE", "a R1", "", false);
  EXPECT_FALSE(exists("seen"));
  EXPECT_TRUE(host.dialog->isEnabled());
  // The user's table still has its old bytes, so a refused switch does not leave file and table
  // naming different objects.
  EXPECT_EQ(readFile(kUserTable), table);
}

TEST_F(BusinessObjects, AUserTableThatDoesNotOpenIsPassedOver) {
  HeldFile otherProgram(kUserTable);
  EXPECT_EQ(REFERAT_OTVARA_OBJEKAT("R1"), 0);
  otherProgram.release();
  // Erased before each further call, so that the 0 must come from a new switch and not from an
  // object that was active already.
  eraseFile(kActiveObject);
  writeFile(kUserTable, "no table");
  EXPECT_EQ(REFERAT_OTVARA_OBJEKAT("R1"), 0);
  eraseFile(kActiveObject);
  eraseFile(kUserTable);
  EXPECT_EQ(REFERAT_OTVARA_OBJEKAT("R1"), 0);
  EXPECT_THAT(readFile(kActiveObject), EndsWith("R1"));
}

/// A program of the package that is installed on a drive full to the last byte.
TEST(BusinessObjectsOnAFullDrive, KeepTheActiveObjectWholeAndRefuseTheSwitch) {
  const std::string small = smallDrive();
  if (small.empty()) GTEST_SKIP() << "no small drive to fill: " << whyNoSmallDrive();
  const std::string folder = small + "\\PAKET";
  const std::string activeObject = folder + "\\PETAR-PETROVI-\\OBJEKAT.CFG";
  const std::string active = "01 Radnja                    r0";
  duplicateFile(exampleProgram("KRETOEVAL.EXE"), folder + "\\KRETOEVAL.EXE");
  writeFile(activeObject, active);
  // In the folder where the program looks for the firm's tables.
  makeTable(kProgramFolder + "\\SP_OB.DBF",
            {{"OZNAK_", FieldType::Text, 2},
             {"SIFRA_", FieldType::Text, 2},
             {"NAZIV1_", FieldType::Text, 30}},
            {{"R1", "07", "Magacin"}});
  // Filled last, because the copied program and the old active object need room on the drive
  // first.
  fillDrive(small + "\\PUNO.BIN");

  const User user = reader("STOP", HasSubstr(activeObject));
  Host program(folder + "\\KRETOEVAL.EXE",
               {.arguments = {"REFERAT_OTVARA_OBJEKAT('R1')"},
                .environment = {{"PATH", kProgramFolder + ";" + environmentVariable("PATH")}}});
  EXPECT_EQ(program.wait(), 0) << program.errors();
  EXPECT_EQ(program.output(), "3\n");
  EXPECT_EQ(readFile(activeObject), active);
  // No half-written file may stay beside the old one, which still names the object r0.
  EXPECT_THAT(namesIn(folder + "\\PETAR-PETROVI-"), ElementsAre("OBJEKAT.CFG"));
}

TEST(ObjectType, IsDescribedByTheFirstRowThatHoldsIt) {
  EXPECT_EQ(USERNAME_OBJEKTA("R3"), "MAGACIN ROBE U VELIKOPRODAJI");
  // A part of a type is enough, and the first row that holds it wins. An empty or blank type would
  // fit any row, yet it gets the error text.
  EXPECT_EQ(USERNAME_OBJEKTA("R"), "PRODAVNICA ROBE U MALOPRODAJI");
  for (const char* unknown : {"", "  ", "X9"}) {
    EXPECT_EQ(USERNAME_OBJEKTA(unknown), "Greška u proceduri: USERNAME_OBJEKTA");
  }
}

}  // namespace
}  // namespace kreto::test
