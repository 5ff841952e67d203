#pragma once

// Dynamic at the door, typed inside: calls an ordinary C++ function with dynamic arguments.
//
//   parameter        receives
//   T                the argument converted by `Convert<T>`; a wrong type is a run-time error
//   Opt<T>           the same, and nothing for NIL or an omitted argument
//   const Value&     the argument untouched
//   Value&           the caller's variable if it was passed by reference, else a copy
//   Arguments        the raw list from this position on
//
// Arguments beyond the last parameter are ignored. A result of `void` is NIL.

#include <tuple>

#include "common/arguments.h"
#include "common/convert.h"

namespace kreto {
namespace adapter {

[[noreturn]] void failWrongArgument(std::string_view operation, size_t index,
                                    std::string_view expected, const Value& found);

template <class T>
class Parameter {
  using Conversion = Convert<std::remove_cvref_t<T>>;

 public:
  Parameter(std::string_view operation, Arguments arguments, size_t index)
      : value_(arguments[index]) {
    if (!Conversion::accepts(value_)) {
      failWrongArgument(operation, index, Conversion::expected(), value_);
    }
  }
  decltype(auto) get() const { return Conversion::from(value_); }

 private:
  const Value& value_;
};

template <>
class Parameter<Value&> {
 public:
  Parameter(std::string_view, Arguments arguments, size_t index)
      : passed_(index < arguments.size() ? &arguments.at(index) : nullptr) {}
  Value& get() { return passed_ ? *passed_ : omitted_; }

 private:
  Value* passed_;
  Value omitted_;
};

template <>
class Parameter<Arguments> {
 public:
  Parameter(std::string_view, Arguments arguments, size_t index) : rest_(arguments.from(index)) {}
  Arguments get() const { return rest_; }

 private:
  Arguments rest_;
};

/// The parameter list of a function, a member function or a lambda.
template <class F>
struct Signature : Signature<decltype(&F::operator())> {};

template <class R, class... Parameters>
struct Signature<R (*)(Parameters...)> {
  /// `self` is nothing, or the object of a member function.
  template <class F, class... Self>
  static Value call(std::string_view operation, Arguments arguments, F& function, Self&... self) {
    return [&]<size_t... kIndex>(std::index_sequence<kIndex...>)->Value {
      // The braces check the arguments from left to right, before any is used.
      [[maybe_unused]] std::tuple<Parameter<Parameters>...> checked{
          Parameter<Parameters>(operation, arguments, kIndex)...};
      if constexpr (std::is_void_v<R>) {
        std::invoke(function, self..., std::get<kIndex>(checked).get()...);
        return {};
      } else {
        return toValue(std::invoke(function, self..., std::get<kIndex>(checked).get()...));
      }
    }
    (std::index_sequence_for<Parameters...>());
  }
};

template <class R, class C, class... Parameters>
struct Signature<R (C::*)(Parameters...)> : Signature<R (*)(Parameters...)> {};

template <class R, class C, class... Parameters>
struct Signature<R (C::*)(Parameters...) const> : Signature<R (*)(Parameters...)> {};

/// The same for a function or lambda whose first parameter is the object.
template <class F>
struct MethodSignature : Signature<F> {};

template <class R, class Self, class... Parameters>
struct MethodSignature<R (*)(Self&, Parameters...)> : Signature<R (*)(Parameters...)> {};

template <class F>
requires std::is_class_v<F>
struct MethodSignature<F> : MethodSignature<decltype(+std::declval<F>())> {
};

}  // namespace adapter

/// Calls `function`; `operation` is its name in an error.
template <class F>
Value callTyped(std::string_view operation, F function, Arguments arguments) {
  return adapter::Signature<F>::call(operation, arguments, function);
}

/// A code block from a typed lambda: `block([&](Key key) { return key == Key::Esc; })`.
template <class F>
Block block(F function) {
  return Block([function = std::move(function)](Arguments arguments) mutable {
    return adapter::Signature<F>::call("code block", arguments, function);
  });
}

/// A block that gives `variable` when evaluated without an argument, and stores and gives its
/// argument otherwise. `variable` must outlive it.
Block linkTo(Value& variable);

}  // namespace kreto
