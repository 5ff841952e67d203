/*
 * Checks the reading and writing of DBF tables and DBT memos on strings that stand in for files,
 * so that a test can compare, alter or cut short the exact bytes. Each DbfFile or MemoFile works
 * on the string behind its fileOver, and what it writes shows there at once. recordOf and valuesOf
 * turn values into record bytes and back by the field list of the open table. The last two tests
 * run real programs, so Python with dbfread and the Shapelib tools must be installed.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/text.h"
#include "memory_file.h"
#include "runtime/tables/format/dbf_file.h"
#include "runtime/tables/format/memo_file.h"
#include "support/values.h"

namespace kreto::tables {
namespace {

using namespace std::string_literals;
using test::errorOf;
using testing::ElementsAre;
using testing::HasSubstr;

const Date kToday(2026, 3, 14);

// The leading blank marks a live record; a deleted one has "*" there. Values pair with fields by
// position, so there may not be more values than fields, and fewer give too short a record.
std::string recordOf(const DbfFile& dbf, const std::vector<Value>& values) {
  std::string record = " ";
  for (size_t i = 0; i < values.size(); ++i) record += encodeField(dbf.fields()[i], values[i]);
  return record;
}

std::vector<Value> valuesOf(DbfFile& dbf, RecordNumber number) {
  std::vector<Value> values;
  for (const Field& field : dbf.fields()) {
    // Until the push is done, values.size() is the index of the current field, which is what
    // offsetOf needs.
    values.push_back(
        decodeField(field, dbf.record(number).substr(dbf.offsetOf(values.size()), field.width)));
  }
  return values;
}

TEST(DbfFile, HasTheLayoutThatOtherProgramsExpect) {
  std::string content =
      emptyDbf({{"opis", FieldType::Text, 300}, {"IZNOS", FieldType::Number, 7, 2}}, kToday);
  DbfFile dbf(fileOver(content));
  dbf.append(recordOf(dbf, {"a", -1.005}), claimAny);

  // 0x7E is 126, the years since 1900. The header takes 0x61 = 97 bytes (32, two fields of 32 and
  // the "\r"), a record 0x0134 = 308 (flag, 300 and 7). The text width 300 is 0x012C, with its
  // high byte where a number keeps its decimals. The double for -1.005 lies slightly nearer to
  // zero, yet must give -1.01.
  EXPECT_EQ(content, padRight("\x03\x7E\x03\x0E\x01\0\0\0\x61\0\x34\x01"s, 29, '\0') + "\xC8\0\0"s +
                         padRight("OPIS\0\0\0\0\0\0\0C\0\0\0\0\x2C\x01"s, 32, '\0') +
                         padRight("IZNOS\0\0\0\0\0\0N\0\0\0\0\x07\x02"s, 32, '\0') + "\r" +
                         padRight(" a", 301) + "  -1.01\x1A");
}

TEST(DbfFile, ReadsTheVariantsOfOtherWriters) {
  std::string content = emptyDbf({{"DA", FieldType::Logical}}, kToday);
  content[29] = 0;
  content[4] = 7;
  // The header length goes from 65 to 66, which takes in the byte after the "\r". The seven
  // records of two bytes start right behind it, and no 0x1A follows them.
  ++content[8];
  content.back() = '\0';
  content += " Y y t n ? F  ";

  DbfFile dbf(fileOver(content));
  std::string read;
  for (RecordNumber n = 1; n <= dbf.count(); ++n) read += toText(valuesOf(dbf, n)[0]);
  EXPECT_EQ(read, ".T..T..T..F..F..F..F.");
}

TEST(DbfFile, RefusesStructuresThatItCannotStore) {
  // An eleven-character name leaves no room for its NUL, a number of width 3 with 2 decimals has
  // no digit before the point, and 256 does not fit into one byte. In the last case each width can
  // be stored, but the record of 80001 bytes exceeds its two-byte length.
  const std::vector<Field> cases[] = {
      {},
      {{"A", FieldType::Text, 0}},
      {{"ELEVENCHARS", FieldType::Text, 1}},
      {{"A B", FieldType::Text, 1}},
      {{"A", FieldType::Text, 1}, {"a", FieldType::Text, 1}},
      {{"A", FieldType::Number, 3, 2}},
      {{"A", FieldType::Number, 256}},
      {{"A", FieldType{'X'}, 1}},
      {{"A", FieldType::Text, 40000}, {"B", FieldType::Text, 40000}}};
  for (const auto& fields : cases) {
    EXPECT_NE(errorOf([&] { emptyDbf(fields, kToday); }), "no error") << &fields - cases;
  }
}

TEST(Field, NeverCutsANumber) {
  const Field field{"IZNOS", FieldType::Number, 6, 2};
  EXPECT_EQ(encodeField(field, 999.994), "999.99");
  // Rounded to two decimals, 999.995 becomes 1000.00 and takes seven characters, as does -100.00.
  for (const double number : {999.995, -100.0, 1e300}) {
    EXPECT_THAT(errorOf([&] { encodeField(field, number); }),
                HasSubstr("too wide for field IZNOS"));
  }
  EXPECT_THAT(errorOf([&] { encodeField(field, "1"); }), HasSubstr("field IZNOS must be a number"));
}

TEST(DbfFile, AnAppendThatIsCutShortLeavesNoRecord) {
  std::string content = emptyDbf({{"A", FieldType::Text, 3}}, kToday);
  // The first write goes through and the second throws. The next append must still get number 1
  // and overwrite whatever the first write left.
  EXPECT_THROW(DbfFile(fileOver(content, 1)).append(" one", claimAny), Killed);

  DbfFile dbf(fileOver(content));
  EXPECT_EQ(dbf.append(" two", claimAny), 1u);
  EXPECT_TRUE(content.ends_with("\r two\x1A"));
}

TEST(MemoFile, NeverOverwritesAText) {
  std::string content = emptyDbt();
  MemoFile memos(fileOver(content));
  const std::string fillsABlock(511, 'x');
  // With its two 0x1A the text takes 513 bytes, so blocks 1 and 2. The killed writer has already
  // moved the next free block from 3 to 4 before it stores its text, so block 3 stays unused and
  // "two" goes to 4.
  EXPECT_EQ(memos.add(fillsABlock), 1u);
  EXPECT_THROW(MemoFile(fileOver(content, 1)).add("lost"), Killed);
  EXPECT_EQ(memos.add("two"), 4u);

  EXPECT_EQ(memos.read(1), fillsABlock);
  EXPECT_EQ(content.substr(4 * 512, 5), "two\x1A\x1A");
  EXPECT_EQ(content[0], 5);
  EXPECT_THAT(errorOf([&] { memos.add("a\x1Az"); }), HasSubstr("cannot hold"));
  EXPECT_EQ(subCodeOf([&] { memos.read(5); }), kFileDamaged);
}

class OtherPrograms : public testing::Test {
 protected:
  OtherPrograms() { EXPECT_TRUE(mkdtemp(folder_.data())); }
  ~OtherPrograms() override { std::filesystem::remove_all(folder_); }

  void save(const std::string& name, const std::string& content) const {
    std::ofstream(folder_ + "/" + name, std::ios::binary) << content;
  }

  /// What the shell command prints in the folder.
  std::string run(const std::string& command) const {
    FILE* const pipe = popen(("cd " + folder_ + " && " + command).c_str(), "r");
    std::string output;
    // The int keeps a byte 0xFF apart from EOF, which matters for binary output such as that of
    // cat.
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
  }

 private:
  // mkdtemp replaces the six X in place, so they must stay at the end.
  std::string folder_ = testing::TempDir() + "tablesXXXXXX";
};

TEST_F(OtherPrograms, DbfreadReadsWhatWeWrite) {
  std::string table = emptyDbf({{"NAZIV", FieldType::Text, 300},
                                {"IZNOS", FieldType::Number, 10, 2},
                                {"DATUM", FieldType::Date},
                                {"PDV", FieldType::Logical},
                                {"OPIS", FieldType::Memo}},
                               kToday);
  std::string memos = emptyDbt();
  DbfFile dbf(fileOver(table));
  const auto block = MemoFile(fileOver(memos)).add("Čačak");
  dbf.append(recordOf(dbf, {"ĐŠĆČŽ đšćčž", -12.5, kToday, true, block}), claimAny);
  dbf.append("*" + std::string(dbf.recordLength() - 1, ' '), claimAny);
  dbf.append(std::string(dbf.recordLength(), ' '), claimAny);
  save("T.DBF", table);
  save("T.DBT", memos);

  EXPECT_EQ(run("PYTHONIOENCODING=cp1250 /usr/bin/python3 -c 'import dbfread\n"
                "table = dbfread.DBF(\"T.DBF\")\n"
                "for record in table: print(*record.values(), sep=\"|\")\n"
                "print(len(table.deleted), table.date)'"),
            "ĐŠĆČŽ đšćčž|-12.5|2026-03-14|True|Čačak\n|None|None|None|None\n1 2026-03-14\n");
}

TEST_F(OtherPrograms, WeReadWhatShapelibWrites) {
  // run returns everything that the commands print, so the ones before cat must print nothing, or
  // the table would not start at byte 0.
  std::string table =
      run("dbfcreate t.dbf -s NAZIV 6 -n IZNOS 10 2 -n KOM 4 0 && dbfadd t.dbf Pera -1234.5 7 && "
          "dbfadd t.dbf '' '' 12 && cat t.dbf");

  DbfFile dbf(fileOver(table));
  EXPECT_THAT(dbf.fields(), ElementsAre(Field{"NAZIV", FieldType::Text, 6},
                                        Field{"IZNOS", FieldType::Number, 10, 2},
                                        Field{"KOM", FieldType::Number, 4}));
  ASSERT_EQ(dbf.count(), 2u);
  EXPECT_THAT(valuesOf(dbf, 1), ElementsAre("Pera  ", -1234.5, 7));
  EXPECT_THAT(valuesOf(dbf, 2), ElementsAre("      ", 0, 12));
}

}  // namespace
}  // namespace kreto::tables
