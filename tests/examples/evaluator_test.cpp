/*
 * Runs the evaluator as a process of its own and checks its exit code, its output and its error
 * stream.
 */
#include <gmock/gmock.h>

#include "support/encoding.h"
#include "support/files.h"
#include "support/host.h"

namespace kreto::test {
namespace {

using testing::HasSubstr;

TEST(Evaluator, PrintsEachResultInUtf8) {
  Host host(exampleProgram("KRETOEVAL.EXE"),
            {.arguments = {"BARCOD13_KONTROLNIBROJ('590123412345')", "x := \"đak\"", "UPPER(x)",
                           "{1.50, .T., NIL}", "STOD('20240517')"}});
  EXPECT_EQ(host.wait(), 0);
  // The x assigned by the second argument is still known to the third, so the arguments share one
  // run.
  EXPECT_EQ(fromUtf8(host.output()), "5901234123457\nđak\nĐAK\n{1.50, .T., NIL}\n05/17/24\n");
  EXPECT_EQ(host.errors(), "");
}

TEST(Evaluator, StopsAtAnErrorWithoutABox) {
  Host host(exampleProgram("KRETOEVAL.EXE"), {.arguments = {"1", "EXE_UPUTSTVO(2)", "3"}});
  EXPECT_EQ(host.wait(), 1);
  // The first result is already out when the second argument fails, and the third is not
  // evaluated.
  EXPECT_EQ(host.output(), "1\n");
  EXPECT_THAT(host.errors(), HasSubstr("EXE_UPUTSTVO: argument 1"));
}

}  // namespace
}  // namespace kreto::test
