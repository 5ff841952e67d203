#include <gmock/gmock.h>
#include <windows.h>

#include "support/host.h"
#include "support/wait.h"

namespace {

/// Undoes what the station's last test may have left.
void tidyDesktop() {
  SetCursorPos(0, 0);
  if (OpenClipboard(nullptr)) {
    EmptyClipboard();
    CloseClipboard();
  }
}

}  // namespace

int main(int argumentCount, char** arguments) {
  if (kreto::test::playHostRole(argumentCount, arguments)) {
    return testing::UnitTest::GetInstance()->Failed() ? 1 : 0;
  }
  testing::InitGoogleMock(&argumentCount, arguments);
  if (!GTEST_FLAG_GET(list_tests)) {
    tidyDesktop();
    kreto::test::startWatchdog();
  }
  return RUN_ALL_TESTS();
}
