#pragma once

// Parameter types for an export that hands its arguments straight to a Windows function:
//
//   int GETWINDOWTEXTA(WindowsNumber window, TextBuffer title, WindowsNumber size) {
//     return GetWindowTextA(window, title.data(), title.limitWithTerminator(size));
//   }
//
// An omitted argument reaches Windows as 0.

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "common/adapter.h"

namespace kreto {

/// Windows' DWORD.
using Dword = unsigned long;

/// A handle, size, command or flag. It turns into whichever of them Windows asks for.
class WindowsNumber {
 public:
  static std::string expected() { return describe(Type::Number); }
  static bool accepts(const Value& value);
  explicit WindowsNumber(const Value& value);

  template <class T>
  operator T() const {
    if constexpr (std::is_pointer_v<T>) {
      return reinterpret_cast<T>(static_cast<std::intptr_t>(number_));
    } else {
      return static_cast<T>(number_);
    }
  }

 private:
  std::int64_t number_;
};

/// A text that Windows only reads. The number 0 is the null pointer.
class WindowsText {
 public:
  static std::string expected() { return describe(Type::Text); }
  static bool accepts(const Value& value);
  /// `value` must outlive this.
  explicit WindowsText(const Value& value);

  operator const char*() const { return text_; }

 private:
  const char* text_;
};

/// A number of the type `T` that Windows may overwrite. It goes back into the caller's variable
/// when the call ends.
template <std::integral T>
class NumberBuffer {
 public:
  static std::string expected() { return WindowsNumber::expected(); }
  static bool accepts(const Value& value) { return WindowsNumber::accepts(value); }
  explicit NumberBuffer(Value& variable) : variable_(&variable), number_(WindowsNumber(variable)) {}
  NumberBuffer(NumberBuffer&& other)
      : variable_(std::exchange(other.variable_, nullptr)), number_(other.number_) {}
  ~NumberBuffer() {
    if (variable_) *variable_ = number_;
  }

  T* data() { return &number_; }

 private:
  Value* variable_;
  T number_;
};

/// A text that Windows may overwrite. It goes back into the caller's variable when the call ends,
/// with the length that it had. The size that a caller passes with it is never trusted: give
/// Windows the result of `limit` or `limitWithTerminator`.
class TextBuffer {
 public:
  static std::string expected() { return WindowsText::expected(); }
  static bool accepts(const Value& value) { return WindowsText::accepts(value); }
  explicit TextBuffer(Value& variable);
  TextBuffer(TextBuffer&& other);
  ~TextBuffer();

  /// False when the caller passed 0 or nothing, which is a buffer without room.
  bool isGiven() const { return variable_ != nullptr; }

  template <class Element = char>
  Element* data() {
    return reinterpret_cast<Element*>(bytes_.data());
  }

  /// `size`, or the number of elements that the text holds if that is less.
  Dword limit(Dword size, size_t elementSize = 1) const;
  /// The same for characters, where the zero that ends them may fall just behind the text.
  Dword limitWithTerminator(Dword size) const;

 private:
  Value* variable_;
  size_t length_;
  std::string bytes_;
};

namespace adapter {

template <class T>
requires requires(const Value& value) { T::accepts(value); }
class Parameter<T> {
 public:
  Parameter(std::string_view operation, Arguments arguments, size_t index)
      : place_(operation, arguments, index) {
    if (!T::accepts(place_.get())) failWrongArgument(operation, index, T::expected(), place_.get());
  }
  T get() { return T(place_.get()); }

 private:
  Parameter<Value&> place_;
};

}  // namespace adapter
}  // namespace kreto
