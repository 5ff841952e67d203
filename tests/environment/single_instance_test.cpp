#include <gtest/gtest.h>
#include <kreto/kreto.h>
#include <kreto/system.h>
#include <windows.h>

#include "support/desktop.h"
#include "support/host.h"
#include "support/wait.h"

namespace kreto::test {
namespace {

/// Evaluates its second argument, and then shows a window titled by the first.
HOST_PROGRAM(guarded) {
  Expression(hostArguments().at(1)).evaluate();
  CreateWindowW(L"Static", L"Skriven", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                nullptr, nullptr);
  CreateWindowW(L"Static", toWide(hostArguments().at(0)).c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                50, 50, 300, 200, nullptr, nullptr, nullptr, nullptr);
  tellTest("running");
  for (MSG message; GetMessageW(&message, nullptr, 0, 0);) DispatchMessageW(&message);
}

HostOptions program(const std::string& path, const std::string& title,
                    const std::string& guard = "NIL") {
  return {.path = path, .arguments = {title, guard}};
}

HWND minimize(const Window& window) {
  const auto handle = static_cast<HWND>(window.handle());
  ShowWindow(handle, SW_MINIMIZE);
  waitUntil([&] { return IsIconic(handle); });
  return handle;
}

TEST(SingleInstance, ASecondCopyRestoresTheFirstAndEnds) {
  Desktop desktop;
  Host first("guarded", program("ŽIRO RAČUN.EXE", "Izvodi", "XRUN_STOP()"));
  const Window window = desktop.waitFor("Izvodi");

  for (const HostOptions& options : {program("ŽIRO RAČUN.EXE", "Drugi", "XRUN_STOP()"),
                                     program("E:\\žiro račun.exe", "Drugi", "RUN_STOP()"),
                                     program("PLATE.EXE", "Drugi", "WRUN_STOP('izvodi')")}) {
    const HWND handle = minimize(window);
    Host second("guarded", options);
    EXPECT_EQ(second.wait(), 0);
    EXPECT_EQ(second.output(), "");
    waitUntil([&] { return !IsIconic(handle) && window.active(); });
  }
  EXPECT_EQ(Host("guarded", program("PLATE.EXE", "Plate", "XRUN_STOP()")).readLine(), "running");
}

TEST(SingleInstance, FindsAProgramOrATitle) {
  Host untitled("guarded", program("BEZ.EXE", ""));
  untitled.readLine();
  Desktop desktop;
  Host ledger("guarded", program("KNJIGA.EXE", " Glavna knjiga Čačak"));
  const HWND window = minimize(desktop.waitForTitleWith("Glavna knjiga"));

  struct Case {
    Value program, title, exact;
    bool found;
  };
  const Case cases[] = {
      {" d:\\paket\\knjiga.exe ", NIL, NIL, true},
      {"KNJIGA", NIL, false, false},
      {"BEZ.EXE", NIL, NIL, false},
      {NIL, "glavna KNJIGA čačak ", NIL, true},
      {NIL, "knjiga", NIL, false},
      {NIL, "knjiga č", false, true},
      {NIL, "Skriven", NIL, false},
      {"", "Glavna", false, false},
      {"", "knjiga.e", false, true},
      {NIL, NIL, false, false},
      {"", "", false, false},
  };
  for (const auto& [name, title, exact, found] : cases) {
    EXPECT_EQ(ISAPPRUNNING(name, title, false, exact), found) << name << ", " << title;
  }
  EXPECT_TRUE(IsIconic(window));
}

TEST(SingleInstance, FindsAProgramBehindHundredsOfOthers) {
  setTimeLimit(std::chrono::minutes(5));
  // They never get to run, and end with the test.
  for (int count = 0; count < 260; ++count) {
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION started;
    ASSERT_TRUE(CreateProcessW(toWide(commandInterpreter()).c_str(), nullptr, nullptr, nullptr,
                               FALSE, CREATE_SUSPENDED | DETACHED_PROCESS, nullptr, nullptr,
                               &startup, &started));
  }
  Host last("guarded", program("PLATE.EXE", "Plate"));
  last.readLine();
  EXPECT_EQ(ISAPPRUNNING("PLATE.EXE"), true);
}

}  // namespace
}  // namespace kreto::test
