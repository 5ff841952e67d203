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
  struct BoundField {
    std::function<Value()> read;
    /// How `STR` and `STRZERO` write a numeric field when they are given no width.
    int width = 0;
    int decimals = 0;
  };
  /// Asked while compiling, for each name that could be a field; `alias` is empty unless one was
  /// written. A bare name that is no field is a memory variable.
  using FieldBinder = std::function<Opt<BoundField>(std::string_view alias, std::string_view name)>;

  struct Options {
    /// When empty, the default binder is asked.
    FieldBinder bindField;
    /// For text from a file: no assignment, no object, and only the plain functions and those that
    /// the host registered.
    bool restricted = false;
  };

  explicit Expression(std::string_view text);
  Expression(std::string_view text, const Options& options);

  Value evaluate() const { return code_(); }
  /// The field, if the expression is nothing but one.
  const Opt<BoundField>& field() const { return field_; }

  /// Through this the table layer shows the fields of its work areas to all expressions.
  static void setDefaultBinder(Opt<BoundField> (*binder)(std::string_view, std::string_view));

 private:
  std::function<Value()> code_;
  Opt<BoundField> field_;
};

}  // namespace kreto
