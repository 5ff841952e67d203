/*
 * Compares the TINIFILE object with the Windows profile functions, down to the bytes of the file.
 * Tests prepare a file, send messages to an object opened on it and read the file back, so both
 * the answers and the stored text are checked. Several also list the folder, because a temporary
 * file left behind would be a failure. A helper program holds the file open from another process
 * for the case in which it cannot be replaced.
 */
#include <gmock/gmock.h>
#include <kreto/kreto.h>
#include <windows.h>

#include "support/encoding.h"
#include "support/files.h"
#include "support/host.h"

namespace kreto::test {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::Not;

const std::string kFile = kProgramFolder + "\\Čačak.ini";

std::shared_ptr<Object> open(const std::string& path) {
  return TINIFILE().asObject()->send("New", path).asObject();
}

/// Holds the file of its argument open, as another program does that reads and writes it and lets
/// others do the same, until it hears from the test.
HOST_PROGRAM(holdsSharingWrites) {
  // FILE_SHARE_DELETE is left out, so Windows lets nobody delete or rename the file while this
  // handle is open. A writer can then change the contents only in place.
  const HANDLE file =
      CreateFileA(hostArguments().at(0).c_str(), GENERIC_READ | GENERIC_WRITE,
                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  // Sent only after the open has succeeded; the test waits for it before it writes, otherwise the
  // file might not be held yet.
  tellTest("held");
  hearTest();
  CloseHandle(file);
}

// Names match without regard to case or outer blanks, values lose their outer blanks, and a line
// that starts with a semicolon is no key. The last line counts without a line break, and its 2
// reads as true because it is not zero.
TEST(TIniFile, ReadsAHandEditedFileAsWindowsDoes) {
  writeFile(kFile,
            "; firma\r\n[ Firma ]\r\n  NAZIV =  Đurđevak  \r\n;stari=1\r\n[broj]\r\nn=-3\r\nda=2");
  const auto ini = open(kFile);

  EXPECT_EQ(ini->send("ReadString", "FIRMA", "naziv"), "Đurđevak");
  EXPECT_EQ(ini->send("ReadString", "Firma", "stari", "nema"), "nema");
  EXPECT_EQ(ini->send("ReadInteger", "Broj", "N"), -3);
  EXPECT_EQ(ini->send("ReadInteger", "Broj", "nema", 7), 7);
  EXPECT_EQ(ini->send("ReadBool", "Broj", "da"), true);
  EXPECT_EQ(ini->send("ReadBool", "Broj", "nema"), false);
}

TEST(TIniFile, WritesListsAndErases) {
  const auto ini = open(kFile);
  const Array list{"old"};
  // The file does not exist yet: the list is still emptied of its old element, and the object
  // itself is returned.
  EXPECT_EQ(ini->send("ReadSections", list), Value(ini));
  EXPECT_EQ(Value(list), Array());

  EXPECT_EQ(ini->send("WriteString", "A", "grad", "Šabac"), true);
  ini->send("WriteInteger", "A", "n", -3);
  ini->send("WriteBool", "A", "b", false);
  ini->send("WriteString", "B", "long", std::string(300, 'x'));
  EXPECT_THAT(readFile(kFile), testing::HasSubstr("grad=Šabac\r\n"));
  // Reading stops at 255 characters, although 300 were passed to the write.
  EXPECT_EQ(ini->send("ReadString", "B", "long"), std::string(255, 'x'));

  ini->send("ReadSectionValues", "A", list);
  EXPECT_EQ(Value(list), (Array{"grad=Šabac", "n=-3", "b=0"}));
  ini->send("DeleteKey", "A", "n");
  ini->send("ReadSection", "A", list);
  EXPECT_EQ(Value(list), (Array{"grad", "b"}));
  ini->send("EraseSection", "A");
  ini->send("ReadSections", list);
  EXPECT_EQ(Value(list), Array{"B"});

  // The object takes its path from this member at the time of the call, so the next write goes to
  // the new path and fails there.
  ini->setMember("filename", "Q:\\NEMA\\X.INI");
  EXPECT_EQ(ini->send("WriteString", "A", "k", "v"), false);
}

// A name without a folder means the Windows folder, as it does for the profile functions, and not
// the current one. Object and INI_READ must agree on that, or one would miss what the other wrote.
TEST(TIniFile, ReadsWhatItWroteUnderABareName) {
  const std::string name = "KRETO_PROBA.INI";
  const std::string written = "C:\\windows\\" + name;
  if (exists(written)) eraseFile(written);
  const auto ini = open(name);
  EXPECT_EQ(ini->send("WriteString", "A", "k", "v"), true);
  EXPECT_EQ(ini->send("ReadString", "A", "k", "none"), "v");
  EXPECT_EQ(INI_READ("C", "A", "k", name), "v");
  ini->send("DeleteKey", "A", "k");
  EXPECT_EQ(INI_READ("C", "A", "k", name), "");
  EXPECT_FALSE(exists(name));
  // The Windows folder passes on to the next test.
  eraseFile(written);
}

TEST(TIniFile, WritesInPlaceAFileThatAnotherProgramHoldsSharingWrites) {
  writeFile(kFile, "[A]\r\nk=1\r\n");
  Host holder("holdsSharingWrites", {.arguments = {kFile}});
  ASSERT_EQ(holder.readLine(), "held");
  const auto ini = open(kFile);
  EXPECT_EQ(ini->send("WriteString", "A", "k", "222"), true);
  EXPECT_EQ(readFile(kFile), "[A]\r\nk=222\r\n");
  // The file shrinks from 12 bytes to 5, so writing in place also has to cut off the old tail.
  ini->send("DeleteKey", "A", "k");
  EXPECT_EQ(readFile(kFile), "[A]\r\n");
  EXPECT_THAT(namesIn(kProgramFolder), Each(Not(HasSubstr("~"))));
}

// Replacing a file with a new one could lose its attributes or turn a link into a plain file. Here
// the hidden attribute stays, the linked file gets the new text and K.INI still leads to it.
TEST(TIniFile, KeepsTheAttributesOfItsFileAndWritesTheFileThatALinkLeadsTo) {
  writeFile(kFile, "[A]\r\nk=1\r\n");
  ASSERT_TRUE(SetFileAttributesW(toUtf16(kFile).c_str(), FILE_ATTRIBUTE_HIDDEN));
  EXPECT_EQ(open(kFile)->send("WriteString", "A", "k", "2"), true);
  EXPECT_EQ(readFile(kFile), "[A]\r\nk=2\r\n");
  // Windows sets the archive attribute whenever a file is written, so it is left out of the
  // comparison.
  EXPECT_EQ(GetFileAttributesW(toUtf16(kFile).c_str()) & ~FILE_ATTRIBUTE_ARCHIVE,
            DWORD{FILE_ATTRIBUTE_HIDDEN});

  writeFile("E:\\PRAVI\\ZAJEDNO.INI", "[A]\r\nk=1\r\n");
  makeFolder("E:\\VEZA");
  makeLink("E:\\VEZA", "K.INI", "../PRAVI/ZAJEDNO.INI");
  ASSERT_EQ(open("E:\\VEZA\\K.INI")->send("WriteString", "A", "k", "2"), true);
  EXPECT_EQ(readFile("E:\\PRAVI\\ZAJEDNO.INI"), "[A]\r\nk=2\r\n");
  EXPECT_EQ(open("E:\\VEZA\\K.INI")->send("ReadString", "A", "k", ""), "2");
  EXPECT_THAT(namesIn("E:\\VEZA"), testing::ElementsAre("K.INI"));
}

// A name may have 255 characters, so at that length a temporary name made by adding to it would no
// longer fit. The first write creates the file and the second changes an existing one.
TEST(TIniFile, WritesAFileWhoseNameIsNearItsLimit) {
  for (const size_t length : {240, 250, 255}) {
    const std::string path = "E:\\" + std::string(length - 4, 'k') + ".INI";
    const auto ini = open(path);
    EXPECT_EQ(ini->send("WriteString", "A", "k", "1"), true) << length;
    EXPECT_EQ(ini->send("WriteString", "A", "k", "2"), true) << length;
    EXPECT_EQ(ini->send("ReadString", "A", "k", ""), "2") << length;
    EXPECT_EQ(namesIn("E:").size(), 1u) << length;
    eraseFile(path);
  }
}

/// A change of a settings file; NIL as the key erases the section, NIL as the value the key.
struct Change {
  std::string before;
  std::string section;
  Value key;
  Value value;
};

// The rows cover a missing final line break, blank lines, comments, repeated sections and keys,
// odd brackets, quotes and byte order marks. No result is listed, since Windows supplies it. Texts
// with zero bytes need an explicit length, because a literal would otherwise end at the first
// zero.
const Change kChanges[] = {
    {"", "S", "k", "v"},
    {"[A]\r\nx=1", "S", "k", "v"},
    {"[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "a", "X", "9"},
    {"[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "A", "k", "v"},
    {"[A]\nx=1\n", "A", "x", "1"},
    {"[A]\nx=1\n;c\n\n\n[B]\ny\n", "A", "x", "2"},
    {"  ; firma  \r\n  red bez znaka  \r\n[ Firma ]  \r\n  NAZIV =  Đurđevak  \r\n\t k2\t=\tv ",
     "Firma", "naziv", "Čačak"},
    {"[ Firma ]\r\nNAZIV=a\r\n", " Firma ", " NOVI ", "  s blankom  "},
    {"[A]\r\nx=1\r\nx=2\r\n[a]\r\nx=3\r\n", "A", "x", "9"},
    {"[A]\r\nx=1\r\n[a]\r\ny=3\r\n", "A", "z", "9"},
    {"[A]\r\nx=1\r\nX=2\r\ny=2\r\n", "A", "x", NIL},
    {"[A]\nx=1\n", "A", "q", NIL},
    {"[A]\r\nx=1\r\n\r\n[B]\r\n[a]\r\ny=2\r\n", "A", NIL, NIL},
    {"[A]\nx=1\n", "Q", NIL, NIL},
    {"x=1\r\n[A]\r\nk=1\r\n", "", NIL, NIL},
    {"[A]\r\nx=\"q\"\r\n", "A", "y", "\"z\" ; ne"},
    {"[A\r\nx=1\r\n[B]]\r\ny=2\r\n]C[\r\n[D]  x\r\n[E] ]\r\n", "B]", "k", "v"},
    {"[A]\rx=1\r\ny=2\nz=3\x1a", "A", "y", "5"},
    {"[A]\r\n=v\r\n=w\r\n==\r\nx=1\r\n=y\r\n  =  \r\na==b\r\n", "A", "a", "c"},
    {"\xEF\xBB\xBF[A]\r\nx=\xC5\xA1\r\n", "A", "y", "č"},
    {std::string("\xFF\xFE[\0A\0]\0\r\0\n\0", 12), "A", "y", "ž"},
    {std::string("\xFE\xFF\0[\0A\0]\0\n", 9), "a", "y", "ž"},
    {"[Š]\r\nk=š\r\n[Ä]\r\n\xA0k\xA0=\xA0v\xA0\r\n\x0Bl\x0C=1", "š", "K", "Ž"},
    {"\r\n\r\n[A]\r\n\r\n\r\nx=1\r\n\r\n\r\n[B]\r\n", "A", "y", "a=b;c"},
    {"[]\r\nx=1\r\n", "", "x", "2"},
    {"x=1\r\n[A]\r\n", "", "", "2"},
    {"[A]\r\nk = \t v\t \r\nl\r\n", "A", "l", ""},
    {"[A]\r\nk = v \r\n", "A", "k", "\tv"},
    {std::string("[A\0B]\r\nx=1\0y\r\nz=2\r\n", 20), "A", "x", "3"},
};

// Two files start from the same bytes; the profile function changes one and the object the other,
// and both must end up equal.
TEST(TIniFile, WritesTheBytesThatTheProfileFunctionWrites) {
  const std::string expected = kProgramFolder + "\\PROFIL.INI";
  const auto ini = open(kFile);
  for (const Change& change : kChanges) {
    writeFile(kFile, change.before);
    writeFile(expected, change.before);
    WRITEPRIVATEPROFILESTRINGA(change.section, change.key, change.value, expected);
    // The key is tested first because the rows that erase a section have NIL as the value too and
    // would otherwise be sent as DeleteKey.
    if (change.key.isNil()) {
      ini->send("EraseSection", change.section);
    } else if (change.value.isNil()) {
      ini->send("DeleteKey", change.section, change.key);
    } else {
      EXPECT_EQ(ini->send("WriteString", change.section, change.key, change.value), true);
    }
    EXPECT_EQ(readFile(kFile), readFile(expected)) << change.before;
  }
  // Deleting a key from a missing file must not create the file.
  eraseFile(kFile);
  ini->send("DeleteKey", "A", "k");
  EXPECT_FALSE(exists(kFile));
}

// Section, key and value are all checked. Written as given, the second row would yield the lines
// [S], [Admin] and lozinka=0000, a section that nobody asked for. A lone carriage return or line
// feed is refused as well.
TEST(TIniFile, RefusesALineBreakThatWouldStartAnotherLine) {
  const std::string stored = "[S]\r\nv=1\r\n";
  writeFile(kFile, stored);
  const auto ini = open(kFile);
  const struct {
    std::string section, key, value;
  } writes[] = {
      {"S", "v", "a\r\n[Admin]\r\nlozinka=0000"},
      {"S]\r\n[Admin", "lozinka", "0000"},
      {"S", "v\nlozinka", "0000"},
      {"S", "v", "a\rb"},
  };
  for (const auto& [section, key, value] : writes) {
    EXPECT_EQ(ini->send("WriteString", section, key, value), false) << section << key << value;
  }
  EXPECT_EQ(readFile(kFile), stored);
  EXPECT_EQ(ini->send("ReadString", "Admin", "lozinka"), "");
}

TEST(ProfileFunctions, PassWindowsItsArgumentsAndStayInsideTheBuffer) {
  using namespace std::string_literals;
  EXPECT_NE(WRITEPRIVATEPROFILESTRINGA("S", "k", "1234567", kFile), 0);
  EXPECT_EQ(GETPRIVATEPROFILEINTA("S", "k", 0, kFile), 1234567);

  // The buffer has four characters while the call claims 256. The real length wins: three digits
  // and the closing zero fit, so 1234567 is cut to 123.
  Value buffer = "    ";
  EXPECT_EQ(GETPRIVATEPROFILESTRINGA("S", "k", "", byRef(buffer), 256, kFile), 3);
  EXPECT_EQ(buffer, "123\0"s);
  EXPECT_EQ(GETPRIVATEPROFILESECTIONNAMESA(byRef(buffer), 256, kFile), 2);
  EXPECT_THAT(buffer.asText(), testing::StartsWith("S\0\0"s));
  buffer = std::string(20, ' ');
  // The nine characters of k=1234567 and their closing zero make 10.
  EXPECT_EQ(GETPRIVATEPROFILESECTIONA("S", byRef(buffer), 20, kFile), 10);

  // The number 0 is passed as a null pointer, which deletes the key instead of storing a zero; the
  // next read therefore gives its default of -1.
  WRITEPRIVATEPROFILESTRINGA("S", "k", 0, kFile);
  EXPECT_EQ(GETPRIVATEPROFILEINTA("S", "k", -1, kFile), -1);
}

}  // namespace
}  // namespace kreto::test
