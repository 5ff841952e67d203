// Arguments that switch a box on with one number take every other value as "no box".

#include <gmock/gmock.h>
#include <kreto/kreto.h>

namespace kreto::test {
namespace {

using testing::HasSubstr;

TEST(Switches, AnyOtherValueOfAnyTypeShowsNothing) {
  struct Case {
    const char* function;
    size_t position;  // of the switch, from 0
    const char* gives;
  };
  const Case cases[] = {
      {"PRG_LINE", 1, "00 PRG_LINE"},
      {"LOKACIJA_PROGRAMA_DATABASE", 0, "Lokacija programa"},
      {"EXEDLL_VERZIJE", 2, ";;"},
      {"INI_LEDRANOV_KREIRAJ", 0, ".T."},
  };
  memvar::setPublic("DB_adresa", "E:\\FIRME");
  const Value others[] = {true, false, "1", "0", Date(2024, 1, 1), Array{1}, 2, -1};
  for (const auto& [function, position, gives] : cases) {
    for (const Value& other : others) {
      std::vector<Argument> arguments(position + 1, Argument(NIL));
      arguments[position] = Argument(other);
      // A box would fail the test: nobody expects one.
      const Value result = callFunction(function, Arguments(arguments));
      EXPECT_THAT(toText(result), HasSubstr(gives)) << function << " with " << other;
    }
  }
}

}  // namespace
}  // namespace kreto::test
