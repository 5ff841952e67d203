#pragma once

// Named variables, in any letter case, that the library and the host share. A public one is seen by
// the whole process, on every thread. A private one belongs to a `Routine`, is seen by all that the
// routine calls, and hides an outer variable of its name.

#include <span>

#include "common/convert.h"
#include "common/value.h"

namespace kreto::memvar {

/// Makes a public variable holding false, unless a variable of that name is visible.
void declarePublic(std::string_view name);
/// `declarePublic`, then `assign`.
void setPublic(std::string_view name, Value value);

/// Makes a private variable of the innermost routine.
void declarePrivate(std::string_view name, Value value = {});

/// The visible variable of that name receives the value. When there is none, a private variable of
/// the innermost routine is made; outside all routines, a public one.
void assign(std::string_view name, Value value);

/// Removes the visible variable of that name, if there is one.
void release(std::string_view name);

bool exists(std::string_view name);
/// NIL when there is no such variable.
Value find(std::string_view name);
/// A missing variable is a run-time error that names it.
Value get(std::string_view name);

/// A variable that is missing or no `T` is a run-time error that names it.
template <class T>
T get(std::string_view name) {
  const Value value = get(name);
  if (!Convert<T>::accepts(value)) {
    failWrongType("variable " + std::string(name), Convert<T>::expected(), value);
  }
  return Convert<T>::from(value);
}

/// A name that one thread uses for every record of a table. It is looked up anew only after
/// variables have come or gone.
class Variable {
 public:
  /// `name` must outlive it.
  constexpr explicit Variable(std::string_view name) : name_(name) {}

  /// As `get<Number>`.
  Number number();
  /// The `number` of each, with the public variables locked once for all of them.
  static void readNumbers(std::span<Variable* const> variables, std::span<Number> numbers);
  /// The visible variable of that name, if there is one, receives the value.
  void update(const Value& value);

 private:
  /// False when a private variable has the name. The public ones must be locked.
  bool findPublic();

  std::string_view name_;
  Value* public_ = nullptr;
  std::uint64_t foundInEra_ = 0;
};

}  // namespace kreto::memvar
