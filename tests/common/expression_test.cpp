/*
 * Checks the evaluator for expressions given as text: operators, variables, functions of the host
 * and objects. An Expression is built from the text and then evaluated, and errors from either
 * step arrive as run-time errors whose wording is compared. Options can bind field names and
 * restrict what a text may do, which is refused while it is being built. Hostile nesting and
 * random text close the file.
 */
#include "common/expression.h"

#include <gmock/gmock.h>

#include <random>

#include "common/class_builder.h"
#include "common/function_table.h"
#include "common/memory_variables.h"
#include "common/routine.h"
#include "support/values.h"

namespace kreto {
namespace {

using test::errorOf;
using testing::HasSubstr;

// Builds a row of `count` dots and replaces each one, so "+1" three times gives +1+1+1.
std::string repeated(std::string_view piece, int count) {
  return replaceAll(std::string(count, '.'), ".", piece);
}

TEST(Expression, Evaluates) {
  usePackageDateFormat();
  const Routine routine;
  // The cases run in order and share variables: `a` and `b` get one array, and the next case
  // changes it through A and sees the change through B. The name `missing` has no value, which
  // proves that .OR. and IIF skip the operand they do not need. A single = compares only as far as
  // the right text reaches, so 'nazivi' = "naziv" holds but not the reverse.
  const std::pair<const char*, const char*> cases[] = {
      {"1 + 2 * -3.50 - 4 / 8", "-6.50"},
      {"0.1 + 0.2 == 0.3 .and. !(1 > 2) .AND. 7 % 4 <> 2", ".T."},
      {".T. .OR. missing", ".T."},
      {"{'nazivi' = \"naziv\", 'naziv' = 'nazivi', 'a ' == 'a', 'b' $ 'abc'}",
       "{.T., .F., .F., .T.}"},
      {"a := b := {1, , {'x'}}", "{1, NIL, {x}}"},
      {"{A[3][1] := 'y', B[3][1], b[2] = NIL}", "{y, y, .T.}"},
      {"upper('čaj') + Lower('ŽUT') + ALLTRIM(' x ') + LTRIM(' y') + TRIM('z ')", "ČAJžutxyz"},
      {"STR(2.675, 6, 2) + STR(7) + STR(1000, 3) + STRZERO(-5, 4)", "  2.68         7***-005"},
      {"SUBSTR('abcde', 2, 2) + SUBSTR('abcde', -2) + SUBSTR('a', 9) + LEFT('ab', -1)", "bcde"},
      {"RIGHT('abc', 9) + PADL(5, 3, '0') + PADR('abcd', 2)", "abc005ab"},
      {"d := CTOD('28.02.2024') + 2", "01.03.2024"},
      {"{DTOS(d), DTOC(STOD('20240229')), YEAR(d), MONTH(d), DAY(d)}",
       "{20240301, 29.02.2024, 2024, 3, 1}"},
      {"IIF(LEN({1}) = LEN('a'), VAL('12.50'), missing)", "12.50"},
  };
  for (const auto& [text, result] : cases) {
    EXPECT_EQ(toText(Expression(text).evaluate()), result) << text;
  }
}

// Sample object whose `take` hands its count to a variable of the caller and starts again from 0.
struct Counter : Object {
  const Class& objectClass() const override {
    static const Class& table = ClassBuilder<Counter>("Counter")
                                    .variable("count", &Counter::count)
                                    .method("take", [](Counter& self, Value& into) {
                                      // Works only because the expression passes @n; the method
                                      // itself gives no result, hence the NIL in the expected
                                      // array.
                                      into = std::exchange(self.count, 0);
                                    });
    return table;
  }

  int count = 0;
};

TEST(Expression, ReachesObjectsAndTheFunctionsOfTheHost) {
  const Routine routine;
  memvar::assign("o", std::make_shared<Counter>());
  registerFunction("Who", block([] { return CallStack::name(0); }));

  // The elements are evaluated from left to right, so `n` is already 5 and the count back at 0
  // when they are read. The call is written WHO, but the call stack shows the name as registered.
  EXPECT_EQ(Expression("{o:count := 5, n := 0, o:take(@n), n, o:count, WHO()}").evaluate(),
            (Array{5, 0, NIL, 5, 0, "Who"}));
}

TEST(Expression, RestrictedTextReadsFieldsAndStartsNothing) {
  Value name = "a";
  const Expression::Options options{
      .bindField = [&](std::string_view, std::string_view field) -> Opt<Expression::BoundField> {
        // An empty result says that the name is no field.
        if (field != "NAZIV") return {};
        // Reads `name` at each evaluation and not when the text is built.
        return Expression::BoundField{[&] { return name; }};
      },
      .restricted = true};
  registerFunction("OWN", block([] { return "!"; }));
  // Calling this one must be refused because of its kind; should it run after all, the test fails.
  registerFunction("ERASE", block([] { ADD_FAILURE(); }), FunctionKind::Export);

  const Expression key("UPPER(NAZIV) + FIELD->NAZIV + OWN()", options);
  // Changed after the key was built, so the result Bb! shows that fields are read late.
  name = "b";
  EXPECT_EQ(key.evaluate(), "Bb!");
  for (const char* text : {"ERASE()", "x := 1", "o:close()", "OWN(@x)"}) {
    // Nothing is evaluated here: building the expression alone must raise the error.
    EXPECT_THAT(errorOf([&] { Expression(text, options); }), HasSubstr("not allowed")) << text;
  }
}

TEST(Expression, BadTextIsARunTimeError) {
  // Deep enough to exhaust the stack if each level were simply followed; the nested cases must end
  // in an error instead.
  constexpr int kMany = 100000;
  const std::pair<std::string, const char*> cases[] = {
      {"", "a value is missing"},
      {"'open", "not closed"},
      {"(1", "\")\" is missing"},
      {"1 2", "character 3"},
      {"1 := 2", "cannot be assigned"},
      {"NOWHERE()", "function NOWHERE does not exist"},
      {"nowhere", "variable nowhere does not exist"},
      {"1 + 'a'", "cannot be added"},
      {"{1}[0]", "outside"},
      {"NIL:size", "must be an object"},
      {"UPPER(1)", "UPPER: argument 1"},
      {"PADR('', 2000000000)", "too large"},
      {repeated("(", kMany), "too deeply"},
      {repeated("{", kMany), "too deeply"},
      {repeated("-", kMany) + "1", "too deeply"},
      {repeated("!", kMany) + ".T.", "too deeply"},
      {repeated("a:=", kMany) + "1", "too deeply"},
      {"a" + repeated(":b", kMany), "too deeply"},
  };
  for (const auto& [text, error] : cases) {
    EXPECT_THAT(errorOf([&] { Expression(text).evaluate(); }), HasSubstr(error))
        << text.substr(0, 20);
  }
  // A chain of the same length without nesting is allowed and adds up to 100000.
  EXPECT_EQ(Expression("0" + repeated("+1", kMany)).evaluate(), kMany);
}

TEST(Expression, RandomTextNeverCrashes) {
  const std::vector<std::string> pieces = split(
      "( ) { } [ ] , : := + - * / % = < $ ! @ -> . ' .T. .AND. NIL a 0 1 2.5 99999999999 'x' "
      "STR( STRZERO( SUBSTR( PADL( ROUND( IIF( CTOD( TRANSFORM( '9.9'",
      " ");
  // A fixed seed, so that a text that crashes turns up again on the next run.
  std::mt19937 random(1);
  const Routine routine;
  for (int round = 0; round < 5000; ++round) {
    std::string text;
    for (size_t count = random() % 9; count > 0; --count) text += pieces[random() % pieces.size()];
    // Most such texts are wrong, and their run-time errors are expected. There is no result to
    // compare; the test fails by crashing or hanging.
    attempt([&] { toText(Expression(text).evaluate()); });
  }
}

}  // namespace
}  // namespace kreto
