#include "common/error.h"

#include <atomic>
#include <cstdio>
#include <utility>

#include "common/program_end.h"
#include "common/routine.h"
#include "common/scope_exit.h"
#include "common/text.h"

namespace kreto {
namespace {

constexpr int kErrorExitCode = 1;

void writeToStandardError(const Error& error) {
  std::fputs(toUtf8(error.text() + "\n" + replaceAll(error.callStack, kCrLf, "\n")).c_str(),
             stderr);
}

std::atomic<void (*)(const Error&)> errorDisplay = writeToStandardError;
thread_local const ErrorHandlerScope* scopeInForce = nullptr;

[[noreturn]] void showAndEnd(const Error& error) {
  if (attempt([&] { errorDisplay.load()(error); })) writeToStandardError(error);
  endProgram(kErrorExitCode);
}

}  // namespace

std::string Error::text() const {
  std::string text = operation.empty() ? description : operation + ": " + description;
  if (subCode != 0) text += " (code " + std::to_string(subCode) + ")";
  if (systemCode != 0) text += " (Windows error " + std::to_string(systemCode) + ")";
  return text;
}

void fail(Error error) {
  if (error.operation.empty()) error.operation = CallStack::name(0);
  if (error.callStack.empty()) error.callStack = CallStack::text();
  if (const ErrorHandlerScope* const scope = scopeInForce) {
    // An error inside the handler goes to the one outside it.
    scopeInForce = scope->outer_;
    const ScopeExit putBack([&] { scopeInForce = scope; });
    scope->handler_(error);
  }
  showAndEnd(error);
}

void fail(std::string description) { fail(Error{.description = std::move(description)}); }

Break::Break(Error error) : error_(std::move(error)), text_(error_.text()) {}

void breakOut(const Error& error) { throw Break(error); }

ErrorHandlerScope::ErrorHandlerScope(ErrorHandler handler)
    : handler_(std::move(handler)), outer_(std::exchange(scopeInForce, this)) {}

ErrorHandlerScope::~ErrorHandlerScope() { scopeInForce = outer_; }

std::optional<Error> attempt(const std::function<void()>& steps) {
  try {
    const ErrorHandlerScope scope(breakOut);
    steps();
    return {};
  } catch (const Break& broken) {
    return broken.error();
  }
}

void failAfterUnwinding(const std::function<void()>& steps) {
  if (std::optional<Error> error = attempt(steps)) fail(*std::move(error));
}

void setErrorDisplay(void (*display)(const Error&)) { errorDisplay = display; }

}  // namespace kreto
