/*
 * Starts the main program a second time, first beside the running one and then after it has ended,
 * to see that the entered customer is still there.
 */
#include <gmock/gmock.h>

#include "tests/examples/sample_package.h"

namespace kreto::test {
namespace {

using MainProgram = SamplePackage;

TEST_F(MainProgram, RunsOnceAndFindsItsDataAgainAtTheNextStart) {
  const std::string path = kProgramFolder + "\\C_NORIKS.EXE";
  EXPECT_EQ(Host(path).wait(), 0);

  const Window form = choose("Unos kupca", "Kupac");
  fill(form, {"77", "Mlin"});
  form.push("Sačuvaj");
  main_.child("Upisan: Mlin");
  main_.close();
  // The first program has to be gone, or the next start would end like the one above.
  ASSERT_EQ(program_.wait(), 0);

  const Host again(path);
  desktop_.waitFor("LEDRANOV - radni dan").push("Spisak kupaca");
  const std::string report = desktop_.waitForTitleWith("Spisak kupaca").child("Edit").text();
  EXPECT_THAT(report, testing::HasSubstr("77  Mlin"));
}

}  // namespace
}  // namespace kreto::test
