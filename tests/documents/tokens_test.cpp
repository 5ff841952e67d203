#include <gtest/gtest.h>
#include <kreto/kreto.h>

namespace kreto::test {
namespace {

using namespace std::string_literals;

TEST(Tokens, AreCutAtEveryDelimiter) {
  struct Case {
    Value text;
    Value delimiters;
    Array tokens;
  };
  const Case cases[] = {
      {" \t\r\n", NIL, {}},
      {NIL, NIL, {}},
      {12, NIL, {}},
      {"a, b", NIL, {"a", "b"}},
      {"a\r\nb\x1A", 5, {"a", "b", ""}},
      {"a   b", NIL, {"a", "", "b"}},
      {"a     b", NIL, {"a", "", "", "b"}},
      {"ŠišŤa", NIL, {"", "iš", "a"}},
      {"a,,b", ",", {"a", "", "b"}},
      {"a,,b", ",;", {"a", "b"}},
      {"a b\0c"s, "", {"a b", "c"}},
  };
  for (const auto& [text, delimiters, tokens] : cases) {
    EXPECT_EQ(C_TOKENARRAY(text, delimiters), Value(tokens)) << text;
  }
}

TEST(Tokens, OneThatIsNotThereIsEmpty) {
  EXPECT_EQ(C_TOKEN("8.Arial", ".", 2), "Arial");
  for (const Value& number : Array{3, 0, -1, NIL, "1"}) {
    EXPECT_EQ(C_TOKEN("8.Arial", ".", number), "") << number;
  }
}

}  // namespace
}  // namespace kreto::test
