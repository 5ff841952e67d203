#include <gmock/gmock.h>
#include <windows.h>

#include "support/files.h"
#include "support/host.h"
#include "support/user.h"

namespace kreto::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A window with two edit controls; returns when it is closed.
void showForm() {
  const WNDCLASSW formClass{.lpfnWndProc = DefWindowProcW,
                            .hbrBackground = CreateSolidBrush(RGB(0x10, 0x80, 0xF0)),
                            .lpszClassName = L"Form"};
  RegisterClassW(&formClass);
  const HWND form = CreateWindowW(L"Form", L"Obrazac", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
                                  400, 200, nullptr, nullptr, nullptr, nullptr);
  for (const int top : {10, 50}) {
    CreateWindowW(L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 10, top, 300,
                  24, form, nullptr, nullptr, nullptr);
  }
  SetFocus(GetWindow(form, GW_CHILD));
  for (MSG message; IsWindow(form) && GetMessageW(&message, nullptr, 0, 0);) {
    if (!IsDialogMessageW(form, &message)) DispatchMessageW(&message);
  }
}

void fillInForm(Desktop& desktop) {
  const Window form = desktop.waitFor("Obrazac");
  const auto fields = form.children("Edit");
  form.type("Đorđe Šćž, 12%");
  form.press(Key::Home, Key::Shift | Key::Right, controlKey('X'), Key::Tab, controlKey('V'));
  EXPECT_THAT(form.texts(), ElementsAre("orđe Šćž, 12%", "Đ"));
  EXPECT_EQ(form.focused(), fields[1]);

  fields[0].click(1, 5);
  fields[0].click(1, 5);
  form.type("a");
  EXPECT_EQ(fields[0].text(), "aorđe Šćž, 12%");
  fields[0].doubleClick(10, 5);
  form.press(Key::Delete);
  EXPECT_EQ(fields[0].text(), "Šćž, 12%");
  fields[0].drag(1, 5, 290, 5);
  form.press(Key::Backspace);
  EXPECT_EQ(fields[0].text(), "");

  waitUntil([&] { return form.pixel(350, 100) == 0x1080F0; });
  screenshot("support_form");
  form.close();
  form.waitUntilClosed();
}

int askTwice() {
  const UINT style = MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2;
  const int first = MessageBoxW(nullptr, L"Sačuvati?", L"Pitanje", style);
  return first * 10 + MessageBoxW(nullptr, L"Zaista?", L"Pitanje", MB_OKCANCEL | MB_ICONERROR);
}

void answerTwice(Desktop& desktop) {
  const Window first = desktop.waitFor("Pitanje");
  EXPECT_EQ(first.text(), "Sačuvati?");
  EXPECT_EQ(first.icon(), BoxIcon::Question);
  EXPECT_THAT(first.boxButtons(), ElementsAre(BoxButton::Yes, BoxButton::No, BoxButton::Cancel));
  EXPECT_EQ(first.defaultButton(), BoxButton::No);
  screenshot("support_box");
  first.push(BoxButton::Yes);

  const Window second = desktop.waitFor("Pitanje");
  EXPECT_EQ(second.icon(), BoxIcon::Error);
  second.press(Key::Tab, Key::Enter);
}

HOST_PROGRAM(form) { showForm(); }
HOST_PROGRAM(asker) { std::exit(askTwice()); }

TEST(Input, ReachesAFormOfThisProcess) {
  User user(fillInForm);
  showForm();
}

TEST(Input, AnswersSuccessiveBoxesOfOneTitle) {
  User user(answerTwice);
  EXPECT_EQ(askTwice(), IDYES * 10 + IDCANCEL);
}

TEST(Input, ReachesOtherProcesses) {
  Desktop desktop;
  Host form("form");
  fillInForm(desktop);
  Host asker("asker");
  answerTwice(desktop);
  EXPECT_EQ(asker.wait(), IDYES * 10 + IDCANCEL);
}

TEST(Input, ReachesAConsole) {
  FreeConsole();
  ASSERT_TRUE(AllocConsole());
  SetConsoleTitleW(L"Konzola");
  const HANDLE input = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                   nullptr, OPEN_EXISTING, 0, nullptr);
  User user([](Desktop& desktop) { desktop.waitFor("Konzola").type("Až1\r"); });
  wchar_t line[16] = {};
  DWORD length = 0;
  ReadConsoleW(input, line, 15, &length, nullptr);
  EXPECT_STREQ(line, L"Až1\r\n");
}

HOST_PROGRAM(unattended) {
  startWatchdog();
  askTwice();
}

TEST(Watchdog, AnUnexpectedBoxFailsWithItsText) {
  const Desktop boxesAreExpected;
  Host host("unattended");
  EXPECT_EQ(host.wait(), 1);
  EXPECT_THAT(host.errors(), HasSubstr("Sačuvati?"));
}

HOST_PROGRAM(echo) {
  tellTest(testProgramPath() + environmentVariable("PAT") + hostArguments().at(0));
  tellTest(hearTest());
}

TEST(Station, RunsASecondProgramUnderAnotherName) {
  installHost("echo", "E:\\MOJ PAKET\\PLATE.EXE");
  Host host("E:\\MOJ PAKET\\PLATE.EXE", {.arguments = {" \"č\"\\"}, .environment = {{"PAT", "!"}}});
  EXPECT_EQ(host.readLine(), "E:\\MOJ PAKET\\PLATE.EXE! \"č\"\\");
  host.writeLine("Žabac");
  EXPECT_EQ(host.readLine(), "Žabac");
  EXPECT_EQ(host.wait(), 0);
}

TEST(Station, StartsEmptyAndRespectsReadOnlyFiles) {
  for (const std::string& folder : {kProgramFolder, kSecondDrive, kShare}) {
    const std::string path = folder + "\\A\\B.TXT";
    ASSERT_FALSE(exists(path));
    writeFile(path, "x");
    setReadOnly(path);
    EXPECT_ANY_THROW(writeFile(path, "y"));
  }
  const HANDLE port = CreateFileW(L"LPT1", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  DWORD written = 0;
  WriteFile(port, "\x1A\n", 2, &written, nullptr);
  CloseHandle(port);
  EXPECT_EQ(parallelPortOutput(), "\x1A\n");
}

}  // namespace
}  // namespace kreto::test
