#include <gmock/gmock.h>
#include <kreto/kreto.h>

#include "support/files.h"

namespace kreto::test {
namespace {

const std::string kFile = kProgramFolder + "\\Čačak.ini";

std::shared_ptr<Object> open(const std::string& path) {
  return TINIFILE().asObject()->send("New", path).asObject();
}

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
  EXPECT_EQ(ini->send("ReadSections", list), Value(ini));
  EXPECT_EQ(Value(list), Array());

  EXPECT_EQ(ini->send("WriteString", "A", "grad", "Šabac"), true);
  ini->send("WriteInteger", "A", "n", -3);
  ini->send("WriteBool", "A", "b", false);
  ini->send("WriteString", "B", "long", std::string(300, 'x'));
  EXPECT_THAT(readFile(kFile), testing::HasSubstr("grad=Šabac\r\n"));
  EXPECT_EQ(ini->send("ReadString", "B", "long"), std::string(255, 'x'));

  ini->send("ReadSectionValues", "A", list);
  EXPECT_EQ(Value(list), (Array{"grad=Šabac", "n=-3", "b=0"}));
  ini->send("DeleteKey", "A", "n");
  ini->send("ReadSection", "A", list);
  EXPECT_EQ(Value(list), (Array{"grad", "b"}));
  ini->send("EraseSection", "A");
  ini->send("ReadSections", list);
  EXPECT_EQ(Value(list), Array{"B"});

  ini->setMember("filename", "Q:\\NEMA\\X.INI");
  EXPECT_EQ(ini->send("WriteString", "A", "k", "v"), false);
}

TEST(ProfileFunctions, PassWindowsItsArgumentsAndStayInsideTheBuffer) {
  using namespace std::string_literals;
  EXPECT_NE(WRITEPRIVATEPROFILESTRINGA("S", "k", "1234567", kFile), 0);
  EXPECT_EQ(GETPRIVATEPROFILEINTA("S", "k", 0, kFile), 1234567);

  Value buffer = "    ";
  EXPECT_EQ(GETPRIVATEPROFILESTRINGA("S", "k", "", byRef(buffer), 256, kFile), 3);
  EXPECT_EQ(buffer, "123\0"s);
  EXPECT_EQ(GETPRIVATEPROFILESECTIONNAMESA(byRef(buffer), 256, kFile), 2);
  EXPECT_THAT(buffer.asText(), testing::StartsWith("S\0\0"s));
  buffer = std::string(20, ' ');
  EXPECT_EQ(GETPRIVATEPROFILESECTIONA("S", byRef(buffer), 20, kFile), 10);

  WRITEPRIVATEPROFILESTRINGA("S", "k", 0, kFile);
  EXPECT_EQ(GETPRIVATEPROFILEINTA("S", "k", -1, kFile), -1);
}

}  // namespace
}  // namespace kreto::test
