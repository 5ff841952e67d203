#pragma once

#include <type_traits>
#include <utility>

#include "common/error.h"
#include "common/value.h"

namespace kreto {

/// How a value becomes a `T`: `expected()` describes it for an error, `accepts` tests, `from`
/// converts. A type that is no `Value` by itself also has `toValue`. Specialise it for a new type.
template <class T>
struct Convert;

template <Type kType>
struct ConvertOf {
  static std::string expected() { return describe(kType); }
  static bool accepts(const Value& value) { return value.type() == kType; }
};

template <>
struct Convert<Value> {
  static std::string expected() { return "any value"; }
  static bool accepts(const Value&) { return true; }
  static const Value& from(const Value& value) { return value; }
};

template <>
struct Convert<std::string> : ConvertOf<Type::Text> {
  static const std::string& from(const Value& value) { return value.asText(); }
};

/// The view lasts as long as the value, which suits a parameter.
template <>
struct Convert<std::string_view> : Convert<std::string> {};

template <>
struct Convert<Number> : ConvertOf<Type::Number> {
  static Number from(const Value& value) { return value.asNumber(); }
};

template <>
struct Convert<double> : ConvertOf<Type::Number> {
  static double from(const Value& value) { return value.asNumber().value(); }
};

/// The whole part. A number beyond the range of `T` is refused, never wrapped.
template <std::integral T>
struct Convert<T> {
  static std::string expected() { return "a number within range"; }
  static bool accepts(const Value& value) {
    return value.isNumber() && std::in_range<T>(value.asNumber().toInt64());
  }
  static T from(const Value& value) { return static_cast<T>(value.asNumber().toInt64()); }
};

template <class T>
requires std::is_enum_v<T>
struct Convert<T> : Convert<std::underlying_type_t<T>> {
  static T from(const Value& value) { return static_cast<T>(value.asNumber().toInt64()); }
};

template <>
struct Convert<bool> : ConvertOf<Type::Logical> {
  static bool from(const Value& value) { return value.asLogical(); }
};

template <>
struct Convert<Date> : ConvertOf<Type::Date> {
  static Date from(const Value& value) { return value.asDate(); }
};

template <>
struct Convert<Array> : ConvertOf<Type::Array> {
  static Array from(const Value& value) { return value.asArray(); }
};

template <>
struct Convert<Block> : ConvertOf<Type::Block> {
  static const Block& from(const Value& value) { return value.asBlock(); }
};

/// An object of the class `T`; NIL is the null pointer.
template <class T>
struct Convert<std::shared_ptr<T>> {
  static std::string expected() { return "an object of a suitable class"; }
  static bool accepts(const Value& value) { return value.isNil() || from(value); }
  static std::shared_ptr<T> from(const Value& value) { return value.objectOf<T>(); }
};

/// An object of the class `T` that has to be there, as the parameter or result `T&`.
template <class T>
requires std::derived_from<T, Object>
struct Convert<T> : Convert<std::shared_ptr<T>> {
  static bool accepts(const Value& value) { return value.objectOf<T>() != nullptr; }
  static T& from(const Value& value) { return *value.objectOf<T>(); }
  static Value toValue(const T& object) { return const_cast<T&>(object).shared_from_this(); }
};

/// The value for a `T`, be it a type that `Value` takes or one with a `Convert<T>::toValue`.
template <class T>
Value toValue(T&& typed) {
  using Plain = std::remove_cvref_t<T>;
  if constexpr (requires { Convert<Plain>::toValue(typed); }) {
    return Convert<Plain>::toValue(typed);
  } else {
    return Value(std::forward<T>(typed));
  }
}

template <class T>
struct Convert<Opt<T>> {
  static std::string expected() { return Convert<T>::expected(); }
  static bool accepts(const Value& value) { return value.isNil() || Convert<T>::accepts(value); }
  static Opt<T> from(const Value& value) {
    return value.isNil() ? Opt<T>() : Opt<T>(Convert<T>::from(value));
  }
  static Value toValue(const Opt<T>& typed) { return typed ? kreto::toValue(*typed) : Value(); }
};

/// A copy of an array whose elements all suit `T`.
template <class T>
struct Convert<std::vector<T>> {
  static std::string expected() { return "an array, each element " + Convert<T>::expected(); }
  static bool accepts(const Value& value) {
    if (!value.isArray()) return false;
    for (const Value& element : value.asArray()) {
      if (!Convert<T>::accepts(element)) return false;
    }
    return true;
  }
  static std::vector<T> from(const Value& value) {
    std::vector<T> elements;
    for (const Value& element : value.asArray()) elements.emplace_back(Convert<T>::from(element));
    return elements;
  }
  static Value toValue(const std::vector<T>& elements) {
    Array array;
    for (const T& element : elements) array.add(kreto::toValue(element));
    return array;
  }
};

/// The run-time error "`what` must be `expected`, not ...".
[[noreturn]] void failWrongType(std::string_view what, std::string_view expected,
                                const Value& found, std::string_view operation = {});

/// `value` as a `T`, or a run-time error that names the innermost routine and `what`.
template <class T>
T convert(const Value& value, std::string_view what) {
  if (!Convert<T>::accepts(value)) failWrongType(what, Convert<T>::expected(), value);
  return Convert<T>::from(value);
}

}  // namespace kreto
