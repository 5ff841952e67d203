#pragma once

#include <array>
#include <span>
#include <utility>

#include "common/value.h"

namespace kreto {

/// A caller's variable, passed so that the callee can change it.
struct Reference {
  Value* variable;
};

inline Reference byRef(Value& variable) { return {&variable}; }

/// One argument of a call: a value of its own, or the caller's variable.
class Argument {
 public:
  template <std::convertible_to<Value> T>
  Argument(T&& value) : own_(std::forward<T>(value)) {}
  Argument(Reference reference) : variable_(reference.variable) {}

  Value& value() { return variable_ ? *variable_ : own_; }

 private:
  Value own_;
  Value* variable_ = nullptr;
};

/// The arguments of a running call. It does not own them.
class Arguments {
 public:
  Arguments() = default;
  explicit Arguments(std::span<Argument> list) : list_(list) {}

  /// How many were passed, NIL included.
  size_t size() const { return list_.size(); }
  /// Counted from 0; NIL past the end.
  const Value& operator[](size_t index) const { return index < size() ? at(index) : NIL; }
  /// The place of an argument that was passed: the caller's variable if it came by reference.
  Value& at(size_t index) const { return list_[index].value(); }
  /// The arguments from `index` on.
  Arguments from(size_t index) const {
    return index < size() ? Arguments(list_.subspan(index)) : Arguments();
  }

 private:
  std::span<Argument> list_;
};

/// Holds the arguments of one call: `send("open", ArgumentList("a", byRef(b)))`.
template <size_t kCount>
class ArgumentList {
 public:
  template <class... Values>
  explicit ArgumentList(Values&&... values) : list_{Argument(std::forward<Values>(values))...} {}

  operator Arguments() { return Arguments(std::span<Argument>(list_)); }

 private:
  std::array<Argument, kCount> list_;
};

template <class... Values>
ArgumentList(Values&&...) -> ArgumentList<sizeof...(Values)>;

template <class... Values>
Value Block::operator()(Values&&... values) const {
  return evaluate(ArgumentList<sizeof...(Values)>(std::forward<Values>(values)...));
}

}  // namespace kreto
