#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/date.h"
#include "common/number.h"

namespace kreto {

class Arguments;
class Object;
class Value;

/// An argument that may be omitted.
template <class T>
using Opt = std::optional<T>;

/// A growable list of values. Copies share their elements, so a change is seen through all of them.
/// C++ counts the elements from 0, expressions count them from 1.
class Array {
 public:
  Array();
  Array(std::initializer_list<Value> elements);
  explicit Array(std::vector<Value> elements);

  size_t size() const;
  bool empty() const { return size() == 0; }
  /// An index past the end is a run-time error.
  Value& operator[](size_t index) const;
  Value* begin() const;
  Value* end() const;

  void add(Value element);
  void clear();

  /// Whether both are one and the same list.
  bool isSame(const Array& other) const { return elements_ == other.elements_; }

 private:
  std::shared_ptr<std::vector<Value>> elements_;
};

/// Code that is stored and evaluated later. `block()` of adapter.h makes one from a typed lambda.
class Block {
 public:
  using Code = std::function<Value(Arguments)>;

  explicit Block(Code code);

  /// The block may be dropped by its holder while it runs.
  Value evaluate(Arguments arguments) const;
  /// Defined in arguments.h.
  template <class... Values>
  Value operator()(Values&&... values) const;

  friend bool operator==(const Block&, const Block&) = default;

 private:
  std::shared_ptr<const Code> code_;
};

enum class Type { Nil, Text, Number, Date, Logical, Array, Block, Object };

/// "a text", "a number" and so on, for error descriptions.
const char* describe(Type type);

/// What a host and the library pass each other: a value of any of the eight types.
class Value {
 public:
  constexpr Value() = default;
  Value(std::string text);
  Value(std::string_view text);
  Value(const char* text);
  Value(Number number) : data_(number) {}
  Value(double number) : Value(Number(number)) {}
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) Value(T number)
      : Value(Number(number)) {}
  /// A named number, such as a key or an icon code.
  template <class T>
  requires std::is_enum_v<T> Value(T code)
      : Value(Number(static_cast<std::underlying_type_t<T>>(code))) {}
  Value(Date date) : data_(date) {}
  template <std::same_as<bool> T>
  Value(T logical) : data_(logical) {}
  Value(Array array);
  Value(Block block);
  /// A null pointer is NIL.
  Value(std::shared_ptr<Object> object);
  template <class T>
  Value(std::shared_ptr<T> object) : Value(std::shared_ptr<Object>(std::move(object))) {}
  /// An empty `Opt` is NIL.
  template <class T>
  Value(const Opt<T>& value) : Value(value ? Value(*value) : Value()) {}

  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(Value other) noexcept;
  ~Value();

  Type type() const { return static_cast<Type>(data_.index()); }
  /// U, C, N, D, L, A, B or O.
  char typeLetter() const;
  bool isNil() const { return type() == Type::Nil; }
  bool isText() const { return type() == Type::Text; }
  bool isNumber() const { return type() == Type::Number; }
  bool isDate() const { return type() == Type::Date; }
  bool isLogical() const { return type() == Type::Logical; }
  bool isArray() const { return type() == Type::Array; }
  bool isBlock() const { return type() == Type::Block; }
  bool isObject() const { return type() == Type::Object; }

  /// The logical true and nothing else.
  bool isTrue() const { return isLogical() && asLogical(); }
  /// NIL, a blank text, 0, the empty date, false, or an array without elements.
  bool isEmpty() const;

  /// Asking for the wrong type is a run-time error.
  const std::string& asText() const;
  Number asNumber() const;
  int asInt() const { return asNumber().toInt(); }
  Date asDate() const;
  bool asLogical() const;
  Array asArray() const;
  const Block& asBlock() const;
  const std::shared_ptr<Object>& asObject() const;

  /// The object if it is a `T`, else null.
  template <class T>
  std::shared_ptr<T> objectOf() const {
    return isObject() ? std::dynamic_pointer_cast<T>(asObject()) : nullptr;
  }

  /// Exact equality. Values of different types differ, arrays are compared by their elements,
  /// blocks and objects by identity.
  friend bool operator==(const Value& a, const Value& b);

 private:
  template <class T>
  const T& as(Type wanted) const;

  // In the order of `Type`.
  std::variant<std::monostate, std::string, Number, Date, bool, Array, Block,
               std::shared_ptr<Object>>
      data_;
};

inline const Value NIL;

/// Any value as text: a text as it is, a number with its decimals, a date in the format in force,
/// ".T.", ".F.", "NIL", "{a, b}", "{||...}" for a block and the class name for an object.
std::string toText(const Value& value);

std::ostream& operator<<(std::ostream& stream, const Value& value);

}  // namespace kreto
