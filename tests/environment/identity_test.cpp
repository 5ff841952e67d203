#include <gmock/gmock.h>
#include <kreto/kreto.h>
#include <windows.h>

#include "support/boxes.h"
#include "support/user.h"
#include "support/values.h"
#include "tests/environment/workstation.h"

namespace kreto::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr std::int64_t kCurrentUser = 2147483649;
constexpr std::int64_t kLocalMachine = 2147483650;
constexpr char kNameKey[] = R"(System\CurrentControlSet\Control\ComputerName\ComputerName)";

Value blanks(size_t count) { return std::string(count, ' '); }

TEST(Identity, CleansTheUsersNameForAFolder) {
  const std::pair<const char*, const char*> cases[] = {{"Petar Petrović", "PETAR-PETROVI-"},
                                                       {"kasa_2", "KASA-2"},
                                                       {"..\\x", "---X"},
                                                       {"", "USERFOLDER"}};
  for (const auto& [name, cleaned] : cases) {
    logInAs(name);
    EXPECT_EQ(USERNAME(), name);
    EXPECT_EQ(USER_NAME(), cleaned);
  }
}

TEST(Identity, ReadsTheRegistry) {
  const wchar_t firm[] = L"Čačak d.o.o. ";
  ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\KretoTest", L"Firma", REG_SZ, firm,
                            sizeof firm),
            ERROR_SUCCESS);
  EXPECT_EQ(QUERYREGISTRY(kCurrentUser, "Software\\KretoTest", "Firma"), "Čačak d.o.o. ");
  EXPECT_EQ(QUERYREGISTRY(kCurrentUser, "Software\\KretoTest", "Nema"), "");
  EXPECT_EQ(QUERYREGISTRY(kCurrentUser, "Software\\Nema", "Firma"), "");
  RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\KretoTest");

  EXPECT_FALSE(NET_NAME().isEmpty());
  EXPECT_EQ(upper(NETNAME().asText()), upper(COMPUTERNAME().asText()));
}

TEST(Identity, ShowsAllNamesInOneBox) {
  logInAs("Ana");
  const std::string text = "UserName()\t\tAna\rComputerName()\t\t" + COMPUTERNAME().asText() +
                           "\rNetName()\t\t" + NETNAME().asText() + "\r \rComputer_Name()        " +
                           COMPUTER_NAME().asText() + "\rUser_Name()            ANA\r";
  User user([&](Desktop& desktop) { answerBox(desktop, {"TEST_USERNAME_COMPUTERNAME", text}); });
  TEST_USERNAME_COMPUTERNAME();
}

TEST(WindowsFunctions, ReadAValueInTwoSteps) {
  Value key = 0;
  EXPECT_EQ(REGOPENKEYEXA(kLocalMachine, "Nema", 0, KEY_QUERY_VALUE, byRef(key)),
            ERROR_FILE_NOT_FOUND);
  ASSERT_EQ(REGOPENKEYEXA(kLocalMachine, kNameKey, 0, KEY_QUERY_VALUE, byRef(key)), 0);

  Value type = 0;
  Value size = 0;
  EXPECT_EQ(REGQUERYVALUEEXA(key, "ComputerName", 0, byRef(type), 0, byRef(size)), 0);
  EXPECT_EQ(type, REG_SZ);
  Value name = blanks(size.asInt() - 1);
  EXPECT_EQ(REGQUERYVALUEEXA(key, "ComputerName", 0, byRef(type), byRef(name), byRef(size)), 0);
  EXPECT_EQ(name, NET_NAME());

  EXPECT_EQ(REGQUERYVALUEEXA(key, "ComputerName", 0, 0, "", 4096), ERROR_MORE_DATA);
  EXPECT_EQ(REGCLOSEKEY(key), 0);
}

TEST(WindowsFunctions, HandleAWindow) {
  const auto window = reinterpret_cast<std::intptr_t>(
      CreateWindowW(L"Static", L"Glavna knjiga", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                    nullptr, nullptr, nullptr));
  EXPECT_EQ(ISWINDOWVISIBLE(window), 0);
  EXPECT_EQ(SHOWWINDOW(window, SW_SHOWNORMAL), 0);
  EXPECT_EQ(ISWINDOWVISIBLE(window), 1);
  EXPECT_NE(BRINGWINDOWTOTOP(window), 0);
  EXPECT_NE(SETFOREGROUNDWINDOW(window), 0);
  EXPECT_EQ(GETFOREGROUNDWINDOW(), window);
  EXPECT_EQ(GETLASTACTIVEPOPUP(window), window);
  EXPECT_EQ(GETWINDOW(window, GW_OWNER), 0);
  SHOWWINDOW(window, SW_MINIMIZE);
  EXPECT_NE(ISICONIC(window), 0);

  Value process = 0;
  EXPECT_EQ(GETWINDOWTHREADPROCESSID(window, byRef(process)), GetCurrentThreadId());
  EXPECT_EQ(process, GetCurrentProcessId());

  Value text = blanks(16);
  EXPECT_EQ(GETWINDOWTEXTA(window, text, 16), 13);
  EXPECT_EQ(text, blanks(16));
  GETWINDOWTEXTA(window, byRef(text), 16);
  EXPECT_EQ(text, std::string("Glavna knjiga\0  ", 16));

  text = blanks(6);
  EXPECT_EQ(GETWINDOWTEXTA(window, byRef(text), 256), 6);
  EXPECT_EQ(text, "Glavna");
  GETWINDOWMODULEFILENAMEA(window, byRef(text), 256);
  EXPECT_EQ(text, "C:\\PAK");
}

TEST(WindowsFunctions, NameAProcessWithinTheirBuffers) {
  Value ids = blanks(9);
  Value bytes = 0;
  EXPECT_NE(ENUMPROCESSES(byRef(ids), 1024, byRef(bytes)), 0);
  EXPECT_EQ(bytes, 2 * sizeof(DWORD));

  const Value process = OPENPROCESS(PROCESS_ALL_ACCESS, false, GetCurrentProcessId());
  Value modules = blanks(sizeof(HMODULE));
  EXPECT_NE(ENUMPROCESSMODULES(process, byRef(modules), 4096, byRef(bytes)), 0);
  EXPECT_GT(bytes.asNumber(), sizeof(HMODULE));
  const auto program = *reinterpret_cast<const std::intptr_t*>(modules.asText().data());
  EXPECT_EQ(program, reinterpret_cast<std::intptr_t>(GetModuleHandleW(nullptr)));

  Value name = blanks(6);
  EXPECT_EQ(GETMODULEBASENAMEW(process, program, byRef(name), 128), 3);
  EXPECT_THAT(name.asText(), StartsWith(std::string("E\0N\0", 4)));
  EXPECT_NE(CLOSEHANDLE(process), 0);
}

TEST(WindowsFunctions, SurviveOmittedArgumentsAndRefuseWrongOnes) {
  for (const Export& function :
       {REGOPENKEYEXA, REGQUERYVALUEEXA, GETWINDOWTEXTA, GETWINDOWMODULEFILENAMEA,
        GETWINDOWTHREADPROCESSID, ENUMPROCESSES, ENUMPROCESSMODULES}) {
    EXPECT_TRUE(function().isNumber());
  }
  EXPECT_EQ(GETMODULEBASENAMEW(-1, 0, NIL, 128), 0);
  EXPECT_THAT(errorOf([] { GETWINDOWTEXTA(0, 4096, 256); }),
              HasSubstr("GETWINDOWTEXTA: argument 2"));
  EXPECT_THAT(errorOf([] { SHOWWINDOW("main"); }), HasSubstr("SHOWWINDOW: argument 1"));
}

}  // namespace
}  // namespace kreto::test
