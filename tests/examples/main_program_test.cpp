#include <gmock/gmock.h>

#include "support/files.h"
#include "support/host.h"

namespace kreto::test {
namespace {

TEST(MainProgram, StartsUpAndPrintsItsFolders) {
  Host host(exampleProgram("C_NORIKS.EXE"), {.path = "C_NORIKS.EXE"});
  EXPECT_EQ(host.wait(), 0);
  EXPECT_THAT(host.output(), testing::HasSubstr("C:\\PAKET\\DBF\n"));
}

}  // namespace
}  // namespace kreto::test
