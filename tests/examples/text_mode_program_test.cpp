/*
 * Starts the text-mode program on its own and expects a box that names the main program, after
 * which the process ends.
 */
#include <gmock/gmock.h>

#include "support/files.h"
#include "support/host.h"
#include "support/user.h"

namespace kreto::test {
namespace {

using testing::HasSubstr;

const std::string kTextModeProgram = kProgramFolder + "\\NALOG.EXE";

TEST(TextModeProgram, IsRefusedWithoutTheMainProgram) {
  Desktop desktop;
  Host program(exampleProgram("NALOG.EXE"), {.path = kTextModeProgram});
  const Window box = desktop.waitFor("STOP::");
  EXPECT_THAT(box.text(), HasSubstr("C_NORIKS.EXE"));
  box.push(BoxButton::Ok);
  program.wait();
}

}  // namespace
}  // namespace kreto::test
