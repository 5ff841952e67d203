#include "common/expression.h"

#include <atomic>
#include <vector>

#include "common/convert.h"
#include "common/function_table.h"
#include "common/memory_variables.h"
#include "common/object.h"
#include "common/operators.h"
#include "common/scanner.h"
#include "common/scope_exit.h"
#include "common/text.h"

namespace kreto {
namespace {

// Bounds the recursion of both compiling and evaluating.
constexpr int kDeepestNesting = 100;

using Code = std::function<Value()>;
using Store = std::function<void(const Value&)>;
using Rank = BinaryOperator::Rank;

std::atomic<Opt<Expression::BoundField> (*)(std::string_view, std::string_view)> defaultBinder;

// A compiled part of the text; `store` is set when it can be assigned to, `field` when it is one.
struct Term {
  Code read;
  Store store;
  Opt<Expression::BoundField> field;
};

struct ArgumentCode {
  Term term;
  bool byReference = false;
};

Term constant(Value value) {
  return {[value = std::move(value)] { return value; }};
}

bool condition(const Code& code) { return convert<bool>(code(), "a condition"); }

// An argument passed by reference is stored back once the call has returned.
template <class Callee>
Value callWith(const std::vector<ArgumentCode>& codes, Callee callee) {
  std::vector<Argument> values;
  values.reserve(codes.size());
  for (const ArgumentCode& code : codes) values.emplace_back(code.term.read());
  Value result = callee(Arguments(values));
  for (size_t i = 0; i < codes.size(); ++i) {
    if (codes[i].byReference) codes[i].term.store(values[i].value());
  }
  return result;
}

std::shared_ptr<Object> receiver(const Code& code, const std::string& member) {
  const Value value = code();
  if (!value.isObject()) failWrongType("what :" + member + " is sent to", "an object", value);
  return value.asObject();
}

Term variable(const std::string& name) {
  return {[name] { return memvar::get(name); },
          [name](const Value& value) { memvar::assign(name, value); }};
}

// Both closures share the operands, so that a chain of these does not double at every link.
Term member(Code object, const std::string& name) {
  const auto shared = std::make_shared<const Code>(std::move(object));
  return {[shared, name] { return receiver(*shared, name)->getMember(name); },
          [shared, name](const Value& value) { receiver(*shared, name)->setMember(name, value); }};
}

Term element(Code array, Code index) {
  const auto place = std::make_shared<const std::function<std::pair<Array, size_t>()>>(
      [array = std::move(array), index = std::move(index)] {
        return std::pair{convert<Array>(array(), "what is indexed"),
                         convert<size_t>(index(), "an index") - 1};
      });
  return {[place] {
            const auto [elements, at] = (*place)();
            return elements[at];
          },
          [place](const Value& value) {
            const auto [elements, at] = (*place)();
            elements[at] = value;
          }};
}

// The keys that other programs put into an index on STR(field) are as wide as the field.
void addFieldLayout(std::vector<ArgumentCode>& codes) {
  if (codes.size() != 1 || !codes.front().term.field) return;
  const Expression::BoundField field = *codes.front().term.field;
  codes.push_back({constant(field.width)});
  codes.push_back({constant(field.decimals)});
}

class Compiler {
 public:
  Compiler(std::string_view text, const Expression::Options& options)
      : scanner_(text), options_(options) {}

  Term compile() {
    Term whole = assignment();
    if (scanner_.kind() != Scanner::Kind::End) scanner_.refuse("the expression should end here");
    return whole;
  }

 private:
  void descend() {
    if (++depth_ > kDeepestNesting) scanner_.refuse("it is nested too deeply");
  }

  Term nested(Term (Compiler::*parse)()) {
    const ScopeExit ascend([this, outer = depth_] { depth_ = outer; });
    descend();
    return (this->*parse)();
  }

  void requireTrust(std::string_view what) const {
    if (options_.restricted) scanner_.refuse(std::string(what) + " is not allowed here");
  }

  Store storeOf(const Term& term) const {
    requireTrust("an assignment");
    if (!term.store) scanner_.refuse("this cannot be assigned to");
    return term.store;
  }

  Term assignment() {
    Term target = either();
    if (!scanner_.accept(":=")) return target;
    return {[store = storeOf(target), source = nested(&Compiler::assignment).read] {
      Value value = source();
      store(value);
      return value;
    }};
  }

  Term either() { return shortCircuit(".OR.", true, &Compiler::both); }
  Term both() { return shortCircuit(".AND.", false, &Compiler::negation); }

  // The first operand that is `deciding` ends the evaluation.
  Term shortCircuit(std::string_view sign, bool deciding, Term (Compiler::*operand)()) {
    Term first = (this->*operand)();
    if (!scanner_.isAt(sign)) return first;
    std::vector<Code> operands{std::move(first.read)};
    while (scanner_.accept(sign)) operands.push_back((this->*operand)().read);
    return {[operands = std::move(operands), deciding] {
      for (const Code& code : operands) {
        if (condition(code) == deciding) return Value(deciding);
      }
      return Value(!deciding);
    }};
  }

  Term negation() {
    if (!scanner_.accept(".NOT.") && !scanner_.accept("!")) return comparison();
    return {[operand = nested(&Compiler::negation).read] { return Value(!condition(operand)); }};
  }

  Term comparison() { return chain(Rank::Comparison, &Compiler::sum); }
  Term sum() { return chain(Rank::Sum, &Compiler::product); }
  Term product() { return chain(Rank::Product, &Compiler::withSign); }

  Term chain(Rank rank, Term (Compiler::*operand)()) {
    Term first = (this->*operand)();
    std::vector<std::pair<const BinaryOperator*, Code>> links;
    while (scanner_.kind() == Scanner::Kind::Sign) {
      const BinaryOperator* const link = BinaryOperator::find(scanner_.token());
      if (!link || link->rank != rank) break;
      scanner_.take();
      links.emplace_back(link, (this->*operand)().read);
    }
    if (links.empty()) return first;
    return {[start = std::move(first.read), links = std::move(links)] {
      Value result = start();
      for (const auto& [link, code] : links) result = link->apply(result, code());
      return result;
    }};
  }

  Term withSign() {
    if (!scanner_.isAt("-") && !scanner_.isAt("+")) return nested(&Compiler::postfix);
    const bool negative = scanner_.take() == "-";
    return {[negative, operand = nested(&Compiler::withSign).read] {
      const auto number = convert<Number>(operand(), "what follows a sign");
      return Value(negative ? -number : number);
    }};
  }

  Term postfix() {
    Term term = primary();
    for (;; descend()) {
      if (scanner_.accept(":")) {
        term = message(std::move(term.read));
      } else if (scanner_.accept("[")) {
        term = element(std::move(term.read), assignment().read);
        scanner_.expect("]");
      } else {
        return term;
      }
    }
  }

  Term message(Code object) {
    requireTrust("an object");
    const std::string name = scanner_.expectName();
    if (!scanner_.accept("(")) return member(std::move(object), name);
    return {[object = std::move(object), name, codes = arguments(")")] {
      const std::shared_ptr<Object> self = receiver(object, name);
      return callWith(codes, [&](Arguments values) { return self->sendList(name, values); });
    }};
  }

  Term primary() {
    if (scanner_.kind() == Scanner::Kind::Text) return constant(scanner_.take());
    if (scanner_.kind() == Scanner::Kind::Number) return constant(Number::parse(scanner_.take()));
    if (scanner_.kind() == Scanner::Kind::Name) return named(scanner_.take());
    if (scanner_.accept(".T.")) return constant(true);
    if (scanner_.accept(".F.")) return constant(false);
    if (scanner_.accept("{")) return array();
    if (!scanner_.accept("(")) scanner_.refuse("a value is missing");
    Term inner = assignment();
    scanner_.expect(")");
    return inner;
  }

  Term array() {
    return {[codes = arguments("}")] {
      Array elements;
      for (const ArgumentCode& code : codes) elements.add(code.term.read());
      return Value(elements);
    }};
  }

  Term named(const std::string& name) {
    if (scanner_.accept("(")) return equalsIgnoringCase(name, "IIF") ? choice() : call(name);
    if (scanner_.accept("->")) {
      const std::string fieldName = scanner_.expectName();
      const Opt<Expression::BoundField> bound = field(name, fieldName);
      if (!bound) scanner_.refuse("field " + name + "->" + fieldName + " does not exist");
      return {.read = bound->read, .field = bound};
    }
    if (equalsIgnoringCase(name, "NIL")) return constant(NIL);
    if (const auto bound = field("", name)) return {.read = bound->read, .field = bound};
    return variable(name);
  }

  Opt<Expression::BoundField> field(std::string_view alias, std::string_view name) const {
    if (options_.bindField) return options_.bindField(alias, name);
    const auto binder = defaultBinder.load();
    return binder ? binder(alias, name) : std::nullopt;
  }

  // Only the chosen branch is evaluated.
  Term choice() {
    std::vector<ArgumentCode> codes = arguments(")");
    if (codes.size() != 3) scanner_.refuse("IIF takes three arguments");
    return {[codes = std::move(codes)] {
      return codes[condition(codes[0].term.read) ? 1 : 2].term.read();
    }};
  }

  Term call(const std::string& name) {
    const Opt<Function> function = findFunction(name);
    if (!function) scanner_.refuse("function " + name + " does not exist");
    if (function->kind == FunctionKind::Export) requireTrust("function " + name);
    std::vector<ArgumentCode> codes = arguments(")");
    if (equalsIgnoringCase(name, "STR") || equalsIgnoringCase(name, "STRZERO")) {
      addFieldLayout(codes);
    }
    return {[code = function->code, codes = std::move(codes)] {
      return callWith(codes, [&](Arguments values) { return code.evaluate(values); });
    }};
  }

  // An empty place between commas is NIL.
  std::vector<ArgumentCode> arguments(std::string_view closing) {
    std::vector<ArgumentCode> codes;
    if (scanner_.accept(closing)) return codes;
    do {
      if (scanner_.isAt(",") || scanner_.isAt(closing)) {
        codes.push_back({constant(NIL)});
      } else if (scanner_.accept("@")) {
        const Term target = nested(&Compiler::postfix);
        codes.push_back({{target.read, storeOf(target)}, true});
      } else {
        codes.push_back({assignment()});
      }
    } while (scanner_.accept(","));
    scanner_.expect(closing);
    return codes;
  }

  Scanner scanner_;
  const Expression::Options& options_;
  int depth_ = 0;
};

}  // namespace

Expression::Expression(std::string_view text) : Expression(text, Options()) {}

Expression::Expression(std::string_view text, const Options& options) {
  Term whole = Compiler(text, options).compile();
  code_ = std::move(whole.read);
  field_ = std::move(whole.field);
}

void Expression::setDefaultBinder(Opt<BoundField> (*binder)(std::string_view, std::string_view)) {
  defaultBinder = binder;
}

}  // namespace kreto
