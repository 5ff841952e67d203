#pragma once

#include <exception>
#include <utility>

namespace kreto {

/// Runs a step on every way out of a scope: `const ScopeExit restore([&] { select(saved); });`
template <class Step>
class ScopeExit {
 public:
  explicit ScopeExit(Step step) : step_(std::move(step)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

  /// A step that fails while another error is on its way out does not replace that error.
  ~ScopeExit() noexcept(false) {
    try {
      step_();
    } catch (...) {
      if (std::uncaught_exceptions() <= exceptionsAtStart_) throw;
    }
  }

 private:
  Step step_;
  int exceptionsAtStart_ = std::uncaught_exceptions();
};

}  // namespace kreto
