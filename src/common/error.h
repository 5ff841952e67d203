#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace kreto {

/// A run-time error.
struct Error {
  /// What is wrong, as a sentence without a full stop.
  std::string description;
  /// The function that failed; when left empty, the innermost routine.
  std::string operation;
  /// Tells the causes apart where a caller has to, as the table layer does.
  int subCode = 0;
  /// The Windows error number, if Windows refused.
  unsigned systemCode = 0;
  /// The call stack at the moment of the error; `fail` fills it in.
  std::string callStack;

  /// "operation: description", with the codes that are set.
  std::string text() const;
};

/// Hands the error to the handler in force on this thread. If there is none, or it returns without
/// breaking out, the default handler shows the error and ends the program with exit code 1.
[[noreturn]] void fail(Error error);
[[noreturn]] void fail(std::string description);

/// What a handler throws to break out of the failed operation.
class Break : public std::exception {
 public:
  explicit Break(Error error);

  const Error& error() const { return error_; }
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  Error error_;
  std::string text_;
};

using ErrorHandler = std::function<void(const Error&)>;

/// The handler that throws `Break`.
[[noreturn]] void breakOut(const Error& error);

/// Keeps a handler in force on this thread while it lives.
class ErrorHandlerScope {
 public:
  explicit ErrorHandlerScope(ErrorHandler handler);
  ~ErrorHandlerScope();
  ErrorHandlerScope(const ErrorHandlerScope&) = delete;
  ErrorHandlerScope& operator=(const ErrorHandlerScope&) = delete;

 private:
  friend void fail(Error error);

  ErrorHandler handler_;
  const ErrorHandlerScope* outer_;
};

/// Runs `steps` under a handler that breaks out, and gives the error that ended them, if one did.
std::optional<Error> attempt(const std::function<void()>& steps);

/// Runs `steps` so that their guards have cleaned up before an error of theirs reaches the handler
/// in force, which may show a box or end the program.
void failAfterUnwinding(const std::function<void()>& steps);

/// Sets how the default handler shows an error. Until then it writes to standard error.
void setErrorDisplay(void (*display)(const Error&));

}  // namespace kreto
