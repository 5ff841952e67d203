#pragma once

#include <functional>
#include <thread>

#include "support/desktop.h"
#include "support/wait.h"

namespace kreto::test {

/// A person at the screen, who follows a script on a thread of their own while the test calls the
/// library. The destructor waits for the end of the script.
class User {
 public:
  explicit User(std::function<void(Desktop&)> script);
  ~User();

 private:
  std::thread thread_;
};

}  // namespace kreto::test
