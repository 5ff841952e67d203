/*
 * Runs the script with a Desktop of its own on a second thread, while the destructor keeps the
 * calling thread answering messages sent to its windows. An exception or a fatal assertion in the
 * script ends the whole process through abandonTest.
 */
#include "support/user.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

namespace kreto::test {

User::User(std::function<void(Desktop&)> script)
    : thread_([script = std::move(script), desktop = std::make_unique<Desktop>()]() mutable {
        try {
          script(*desktop);
        } catch (const std::exception& error) {
          abandonTest(std::string("the user's script threw: ") + error.what());
        }
        if (testing::Test::HasFatalFailure()) abandonTest("an assertion has failed");
        desktop.reset();
      }) {}

User::~User() {
  // The script may still be asking this thread's windows for their texts.
  const HANDLE thread = pthread_gethandle(thread_.native_handle());
  while (MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_SENDMESSAGE) ==
         WAIT_OBJECT_0 + 1) {
    MSG none;
    // Peeking is what delivers the sent messages; PM_NOREMOVE leaves the queue as it was.
    PeekMessageW(&none, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
  thread_.join();
}

}  // namespace kreto::test
