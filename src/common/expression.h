#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "common/value.h"

namespace kreto {

/// An expression given as text, compiled once and evaluated many times.
///
///   literals     "text" 'text' 12.50 .T. .F. NIL {1, 2}
///   names        variable  FIELD  alias->FIELD  function(a, , @byReference)
///   postfix      array[1]  object:member  object:method(a)
///   operators    - (sign);  * / %;  + -;  = == != <> # < <= > >= $;  .NOT. !;  .AND.;  .OR.;  :=
///
/// Texts are compared non-exactly, except by `==`. Bad text is a run-time error.
class Expression {
 public:
  using FieldReader = std::function<Value()>;

  struct Options {
    /// Asked while compiling, for each name that could be a field; `alias` is empty unless one was
    /// written. An empty reader makes a bare name a memory variable.
    std::function<FieldReader(std::string_view alias, std::string_view name)> bindField;
    /// For text from a file: no assignment, no object, and only the plain functions and those that
    /// the host registered.
    bool restricted = false;
  };

  explicit Expression(std::string_view text);
  Expression(std::string_view text, const Options& options);

  Value evaluate() const { return code_(); }

 private:
  std::function<Value()> code_;
};

}  // namespace kreto
