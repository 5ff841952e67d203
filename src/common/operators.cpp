#include "common/operators.h"

#include <compare>

#include "common/error.h"
#include "common/text.h"

namespace kreto {
namespace {

using Operand = const Value&;

[[noreturn]] void failOperands(std::string_view action, Operand a, Operand b) {
  fail(std::string(describe(a.type())) + " and " + describe(b.type()) + " cannot be " +
       std::string(action));
}

bool both(Type type, Operand a, Operand b) { return a.type() == type && b.type() == type; }

Value add(Operand a, Operand b) {
  if (both(Type::Text, a, b)) return a.asText() + b.asText();
  if (both(Type::Number, a, b)) return a.asNumber() + b.asNumber();
  if (a.isDate() && b.isNumber()) return a.asDate() + b.asInt();
  if (a.isNumber() && b.isDate()) return add(b, a);
  failOperands("added", a, b);
}

// Between texts, minus joins them with the first one's trailing blanks moved to the end.
Value subtract(Operand a, Operand b) {
  if (both(Type::Text, a, b)) {
    return padRight(trimRight(a.asText()) + b.asText(), a.asText().size() + b.asText().size());
  }
  if (both(Type::Date, a, b)) return a.asDate() - b.asDate();
  if ((a.isNumber() || a.isDate()) && b.isNumber()) return add(a, -b.asNumber());
  failOperands("subtracted", a, b);
}

std::partial_ordering compare(Operand a, Operand b) {
  if (both(Type::Text, a, b)) return compareNonExact(a.asText(), b.asText()) <=> 0;
  if (both(Type::Number, a, b)) return a.asNumber() <=> b.asNumber();
  if (both(Type::Date, a, b)) return a.asDate() <=> b.asDate();
  if (both(Type::Logical, a, b)) return a.asLogical() <=> b.asLogical();
  failOperands("compared", a, b);
}

// Anything can be compared with NIL.
Value equalsExactly(Operand a, Operand b) {
  if (a.type() != b.type() && !a.isNil() && !b.isNil()) failOperands("compared", a, b);
  return a == b;
}

Value equals(Operand a, Operand b) {
  return both(Type::Text, a, b) ? Value(compare(a, b) == 0) : equalsExactly(a, b);
}

Value differs(Operand a, Operand b) { return !equals(a, b).isTrue(); }

Value occursIn(Operand a, Operand b) {
  if (!both(Type::Text, a, b)) failOperands("searched one for the other", a, b);
  return !a.asText().empty() && contains(b.asText(), a.asText());
}

template <Number (*kCalculate)(Number, Number)>
Value calculate(Operand a, Operand b) {
  if (!both(Type::Number, a, b)) failOperands("multiplied or divided", a, b);
  return kCalculate(a.asNumber(), b.asNumber());
}

using enum BinaryOperator::Rank;

constexpr BinaryOperator kOperators[] = {
    {"=", Comparison, equals},
    {"==", Comparison, equalsExactly},
    {"!=", Comparison, differs},
    {"<>", Comparison, differs},
    {"#", Comparison, differs},
    {"<", Comparison, [](Operand a, Operand b) { return Value(compare(a, b) < 0); }},
    {"<=", Comparison, [](Operand a, Operand b) { return Value(compare(a, b) <= 0); }},
    {">", Comparison, [](Operand a, Operand b) { return Value(compare(a, b) > 0); }},
    {">=", Comparison, [](Operand a, Operand b) { return Value(compare(a, b) >= 0); }},
    {"$", Comparison, occursIn},
    {"+", Sum, add},
    {"-", Sum, subtract},
    {"*", Product, calculate<(operator*)>},
    {"/", Product, calculate<(operator/)>},
    {"%", Product, calculate<(operator%)>},
};

}  // namespace

const BinaryOperator* BinaryOperator::find(std::string_view sign) {
  for (const BinaryOperator& candidate : kOperators) {
    if (candidate.sign == sign) return &candidate;
  }
  return nullptr;
}

}  // namespace kreto
