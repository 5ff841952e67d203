#pragma once

#include <chrono>
#include <functional>
#include <source_location>
#include <string>

namespace kreto::test {

/// Returns once the condition holds. If it does not within half of the time limit, the test is
/// abandoned.
void waitUntil(const std::function<bool()>& condition, const std::string& what = "a condition",
               std::source_location where = std::source_location::current());

/// How long the test may take from now on; 60 seconds unless it says otherwise.
void setTimeLimit(std::chrono::seconds limit);

/// Prints the reason and the texts of every visible window, and ends the process as failed.
[[noreturn]] void abandonTest(const std::string& reason);

/// For `main`: binds every child process to this one, and abandons the test when its time is up or
/// when a system box shows that no `User` or `Desktop` is there to answer.
void startWatchdog();

}  // namespace kreto::test
