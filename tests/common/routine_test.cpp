/*
 * Checks the stack of named routines, the memory variables tied to its levels, and the handlers
 * that errors are passed to. A Routine opens a level for the block it stands in, so the tests nest
 * blocks to see which variables a level adds, hides or takes away with it. Errors are compared by
 * their text through errorOf.
 */
#include "common/routine.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <thread>

#include "common/entry_point.h"
#include "common/memory_variables.h"
#include "common/program_end.h"
#include "support/values.h"

namespace kreto {
namespace {

using test::errorOf;

void describeCaller(Call& call) {
  const Routine routine;
  call.result =
      Array{CallStack::name(0), CallStack::name(1), CallStack::line(1), CallStack::name(2)};
}

constexpr Export DESCRIBE_CALLER(describeCaller);

TEST(CallStack, NamesTheCallerAndTheLineOfItsCall) {
  // The caller's line is compared with __LINE__, so the call and its expectation must stay on one
  // line.
  EXPECT_EQ(DESCRIBE_CALLER(), (Array{"describeCaller", "TestBody", __LINE__, ""}));
  const Routine routine("MAIN");
  EXPECT_EQ(DESCRIBE_CALLER(1, "a"), (Array{"describeCaller", "MAIN", __LINE__, ""}));
}

TEST(MemoryVariables, AnUndeclaredNameReachesAVisibleVariableOrLivesForTheCall) {
  const Routine outer;
  memvar::setPublic("Godina_Rada", 2024);
  memvar::declarePrivate("Šifra", 1);
  {
    const Routine inner;
    // The first two names belong to variables outside the inner routine, and the assignments reach
    // them whatever the case of the letters, Š included. The name fresh finds no variable and
    // becomes one of the inner routine.
    memvar::assign("GODINA_RADA", 2025);
    memvar::assign("šIFRA", 2);
    memvar::assign("fresh", 3);
    memvar::declarePrivate("godina_rada", "hides it");
    EXPECT_EQ(memvar::get("Godina_Rada"), "hides it");
    EXPECT_EQ(memvar::get("fresh"), 3);
  }
  EXPECT_EQ(memvar::get("Godina_Rada"), 2025);
  EXPECT_EQ(memvar::get("Šifra"), 2);
  EXPECT_FALSE(memvar::exists("fresh"));
}

TEST(MemoryVariables, ANameThatIsKeptFollowsVariablesAsTheyComeAndGo) {
  memvar::Variable counter("counter");
  counter.update(1);
  // Updating a name that has no variable behind it creates none, unlike memvar::assign.
  EXPECT_FALSE(memvar::exists("counter"));
  memvar::setPublic("COUNTER", 2);
  EXPECT_EQ(counter.number(), 2);
  {
    const Routine routine;
    memvar::declarePrivate("counter");
    counter.update(3);
    EXPECT_EQ(counter.number(), 3);
  }
  // The 3 went to the private variable and left with its routine, so the same object reads the
  // public 2 again.
  EXPECT_EQ(counter.number(), 2);
  counter.update(4);
  EXPECT_EQ(memvar::get("counter"), 4);
  memvar::release("counter");
  EXPECT_EQ(errorOf([&] { counter.number(); }), "variable counter does not exist");
}

TEST(MemoryVariables, OtherThreadsSeeOnlyThePublicOnes) {
  const Routine routine;
  memvar::declarePublic("everywhere");
  memvar::declarePrivate("here");
  std::thread([] {
    EXPECT_EQ(memvar::get("everywhere"), false);
    EXPECT_FALSE(memvar::exists("here"));
    EXPECT_EQ(CallStack::name(0), "");
  }).join();
}

TEST(MemoryVariables, AReaderOnAnotherThreadNeverSeesHalfAWrite) {
  constexpr int kWrites = 20'000;
  // The texts differ in letter and length, so a mixture of them, or one cut to the other's length,
  // equals neither.
  const std::string kLong[] = {std::string(200, 'a'), std::string(300, 'b')};
  memvar::setPublic("shared", kLong[0]);
  std::thread writer([&] {
    for (int i = 0; i < kWrites; ++i) memvar::setPublic("shared", kLong[i % 2]);
  });
  int torn = 0;
  for (int i = 0; i < kWrites; ++i) {
    const std::string seen = memvar::get<std::string>("shared");
    torn += seen != kLong[0] && seen != kLong[1];
  }
  // A writer still running could bring the variable back after its release, and it uses locals of
  // this test.
  writer.join();
  memvar::release("shared");
  EXPECT_EQ(torn, 0);
}

TEST(MemoryVariables, AMissingOrUnsuitableOneIsNamed) {
  const Routine routine("START");
  memvar::setPublic("P_DATUM", "today");
  EXPECT_EQ(errorOf([] { memvar::get<Date>("P_DATUM"); }),
            "START: variable P_DATUM must be a date, not a text");
  memvar::release("p_datum");
  EXPECT_EQ(errorOf([] { memvar::get("P_DATUM"); }), "START: variable P_DATUM does not exist");
}

TEST(ErrorHandler, AnErrorInsideAHandlerGoesToTheOuterOne) {
  EXPECT_EQ(errorOf([] {
              const ErrorHandlerScope scope([](const Error& e) { fail("after " + e.description); });
              // errorOf is the inner handler here. If the scope's handler got this error, the text
              // would be "after caught".
              EXPECT_EQ(errorOf([] { fail("caught"); }), "caught");
              fail("first");
            }),
            "after first");
}

TEST(ErrorHandler, TheDefaultShowsTheErrorAndEndsTheProgramInOrder) {
  const auto failUnhandled = [] {
    setErrorDisplay([](const Error&) { fail("no screen"); });
    atProgramEnd([] { std::fputs("books closed", stderr); });
    const Routine routine("POST");
    // A handler that returns without a break leaves the error to the default, whose display fails
    // as well. The message must still reach stderr, which EXPECT_EXIT reads from the child
    // process.
    const ErrorHandlerScope returnsWithoutBreaking([](const Error&) {});
    fail("disk full");
  };
  EXPECT_EXIT(failUnhandled(), testing::ExitedWithCode(1),
              testing::AllOf(testing::HasSubstr("POST: disk full"), testing::HasSubstr("POST ("),
                             testing::HasSubstr("books closed")));
}

}  // namespace
}  // namespace kreto
