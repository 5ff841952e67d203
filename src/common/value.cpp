#include "common/value.h"

#include <algorithm>
#include <ostream>

#include "common/arguments.h"
#include "common/convert.h"
#include "common/object.h"
#include "common/text.h"

namespace kreto {
namespace {

// Ends the walk through an array that holds itself.
constexpr size_t kDeepestNesting = 100;

bool equal(const Array& a, const Array& b, size_t depth) {
  if (a.isSame(b)) return true;
  if (depth == kDeepestNesting) fail("the arrays are nested too deeply to be compared");
  return std::ranges::equal(a, b, [&](const Value& x, const Value& y) {
    return x.isArray() && y.isArray() ? equal(x.asArray(), y.asArray(), depth + 1) : x == y;
  });
}

std::string arrayText(const Array& array, std::vector<Array> enclosing) {
  const auto isThisArray = [&](const Array& outer) { return outer.isSame(array); };
  if (enclosing.size() == kDeepestNesting || std::ranges::any_of(enclosing, isThisArray)) {
    return "{...}";
  }
  enclosing.push_back(array);
  std::vector<std::string> elements;
  for (const Value& element : array) {
    elements.push_back(element.isArray() ? arrayText(element.asArray(), enclosing)
                                         : toText(element));
  }
  return "{" + join(elements, ", ") + "}";
}

}  // namespace

Array::Array() : Array(std::vector<Value>()) {}
Array::Array(std::initializer_list<Value> elements) : Array(std::vector<Value>(elements)) {}

Array::Array(std::vector<Value> elements)
    : elements_(std::make_shared<std::vector<Value>>(std::move(elements))) {}

size_t Array::size() const { return elements_->size(); }

Value& Array::operator[](size_t index) const {
  if (index >= size()) fail("the index lies outside an array of " + std::to_string(size()));
  return (*elements_)[index];
}

Value* Array::begin() const { return elements_->data(); }
Value* Array::end() const { return begin() + size(); }

void Array::add(Value element) { elements_->push_back(std::move(element)); }
void Array::clear() { elements_->clear(); }

Block::Block(Code code) : code_(std::make_shared<const Code>(std::move(code))) {}

Value Block::evaluate(Arguments arguments) const {
  const std::shared_ptr<const Code> running = code_;
  return (*running)(arguments);
}

const char* describe(Type type) {
  constexpr const char* kDescriptions[] = {"NIL",       "a text",   "a number",     "a date",
                                           "a logical", "an array", "a code block", "an object"};
  return kDescriptions[static_cast<size_t>(type)];
}

Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(std::string_view text) : data_(std::in_place_type<std::string>, text) {}
Value::Value(const char* text) : Value(text ? Value(std::string_view(text)) : Value()) {}
Value::Value(Array array) : data_(std::move(array)) {}
Value::Value(Block block) : data_(std::move(block)) {}

Value::Value(std::shared_ptr<Object> object) {
  if (object) data_ = std::move(object);
}

Value::Value(const Value& other) = default;

// What is moved from becomes NIL, never an array or object that points nowhere.
Value::Value(Value&& other) noexcept : data_(std::move(other.data_)) {
  if (other.type() >= Type::Array) other.data_ = std::monostate();
}

// The old content goes last, since the destructor of an object may look at this value.
Value& Value::operator=(Value other) noexcept {
  if (type() < Type::Array) {
    data_ = std::move(other.data_);
  } else {
    data_.swap(other.data_);
  }
  return *this;
}

Value::~Value() = default;

char Value::typeLetter() const { return "UCNDLABO"[data_.index()]; }

bool Value::isEmpty() const {
  switch (type()) {
    case Type::Nil:
      return true;
    case Type::Text:
      return isBlank(asText());
    case Type::Number:
      return asNumber() == 0;
    case Type::Date:
      return asDate().isEmpty();
    case Type::Logical:
      return !asLogical();
    case Type::Array:
      return asArray().empty();
    default:
      return false;
  }
}

template <class T>
const T& Value::as(Type wanted) const {
  if (type() != wanted) failWrongType("the value", describe(wanted), *this);
  return *std::get_if<T>(&data_);
}

const std::string& Value::asText() const { return as<std::string>(Type::Text); }
Number Value::asNumber() const { return as<Number>(Type::Number); }
Date Value::asDate() const { return as<Date>(Type::Date); }
bool Value::asLogical() const { return as<bool>(Type::Logical); }
Array Value::asArray() const { return as<Array>(Type::Array); }
const Block& Value::asBlock() const { return as<Block>(Type::Block); }

const std::shared_ptr<Object>& Value::asObject() const {
  return as<std::shared_ptr<Object>>(Type::Object);
}

bool operator==(const Value& a, const Value& b) {
  if (a.type() != b.type()) return false;
  return std::visit(
      [&]<class T>(const T& content) {
        if constexpr (std::same_as<T, Array>) {
          return equal(content, b.asArray(), 0);
        } else {
          return content == std::get<T>(b.data_);
        }
      },
      a.data_);
}

std::string toText(const Value& value) {
  switch (value.type()) {
    case Type::Text:
      return value.asText();
    case Type::Number:
      return value.asNumber().text();
    case Type::Date:
      return value.asDate().text();
    case Type::Logical:
      return value.asLogical() ? ".T." : ".F.";
    case Type::Array:
      return arrayText(value.asArray(), {});
    case Type::Block:
      return "{||...}";
    case Type::Object:
      return value.asObject()->objectClass().name();
    default:
      return "NIL";
  }
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
  const char* const quote = value.isText() ? "\"" : "";
  return stream << quote << toUtf8(toText(value)) << quote;
}

}  // namespace kreto
