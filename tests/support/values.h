#pragma once

#include <functional>
#include <string>

#include "common/error.h"

namespace kreto::test {

/// The text of the run-time error that ends `steps`, or "no error".
inline std::string errorOf(const std::function<void()>& steps) {
  const auto error = attempt(steps);
  return error ? error->text() : "no error";
}

}  // namespace kreto::test
