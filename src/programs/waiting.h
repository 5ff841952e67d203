#pragma once

#include <string>

#include "common/scope_exit.h"
#include "messages/wait_display.h"

namespace kreto::programs {

/// Gives the result of `work`, which runs under the wait display.
template <class Work>
auto underWaitDisplay(const std::string& title, Work work) {
  messages::EC_P(title);
  const ScopeExit close(messages::EC_K);
  return work();
}

}  // namespace kreto::programs
