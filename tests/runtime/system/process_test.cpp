/*
 * Checks starting programs, calling libraries, the system message box and the end of a program by
 * an unhandled error. The bodies under HOST_PROGRAM run in a process of their own, which a test
 * starts by name. They report back through a file, an exit code or a box on the screen, and the
 * test reads that from outside.
 */
#include "runtime/system/process.h"

#include <gmock/gmock.h>
#include <windows.h>

#include "common/error.h"
#include "common/routine.h"
#include "common/text.h"
#include "runtime/system/files.h"
#include "runtime/system/library.h"
#include "runtime/system/system_box.h"
#include "support/files.h"
#include "support/host.h"
#include "support/user.h"
#include "support/values.h"

namespace kreto::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr int kWitnessExitCode = 42;

HOST_PROGRAM(witness) {
  const std::string facts =
      currentFolder() + "|" + environmentVariable("PAT") + "|" + join(hostArguments(), "|");
  replaceFile("E:\\SEEN", facts);
  std::exit(kWitnessExitCode);
}

TEST(Programs, GetTheirArgumentsFolderAndEnvironment) {
  installHost("witness", "E:\\MOJ PAKET\\ŽIRO.EXE");
  setEnvironmentVariable("PAT", "exe");
  // Each argument is hard to quote in its own way: a space, nothing at all, a backslash at the end
  // and a quotation mark inside. By the usual Windows rules, the backslash at the end of "C:\A B\"
  // would escape the closing quote unless it is doubled.
  const std::vector<std::string> arguments = {"a b", "", "C:\\A B\\", "\\\"č\""};
  std::string parameters;
  for (const std::string& argument : arguments) parameters += quoteArgument(argument) + " ";

  // Waiting is what gives the exit code, and it ensures that the file has been written before it
  // is read.
  EXPECT_EQ(startProgram({.program = "E:\\MOJ PAKET\\ŽIRO.EXE",
                          .parameters = parameters,
                          .wait = true,
                          .folder = "C:",
                          .hideConsole = true}),
            kWitnessExitCode);
  EXPECT_EQ(readFile("E:\\SEEN"), "C:\\|exe|" + join(arguments, "|"));
}

TEST(Programs, ARefusedStartIsAnError) {
  EXPECT_THAT(errorOf([] { startProgram({.program = "E:\\NEMA.EXE"}); }),
              HasSubstr("cannot start E:\\NEMA.EXE"));
}

TEST(Libraries, GiveTheirFunctionsByName) {
  const Library library("KRETO.DLL");
  // The digit added is 4: with weights 3 and 1 in turn the sum is 27+6+9+8+15+0+21 = 86, and 4
  // brings it to 90.
  EXPECT_EQ(library.call("barcod8_kontrolnibroj", ArgumentList("9638507")), "96385074");
  EXPECT_THAT(errorOf([&] { library.call("NEMA", {}); }), HasSubstr("has no function NEMA"));
  EXPECT_THAT(errorOf([] { Library::system("KRETO.DLL"); }), HasSubstr("cannot load"));
}

TEST(SystemBox, OneThatCannotBeShownIsAnErrorAndNoAnswer) {
  constexpr std::intptr_t kNoSuchWindow = 0x7654;
  // The error has to carry the question, and must not look like an answer that nobody gave.
  EXPECT_THAT(errorOf([&] { showSystemBox({.text = "Brisati?", .owner = kNoSuchWindow}); }),
              HasSubstr("Brisati?"));
}

void postEntries() {
  // Puts this function on the call stack, where the box below finds its name.
  const Routine routine;
  fail("the books are closed");
}

HOST_PROGRAM(failing) { postEntries(); }

TEST(UnhandledError, IsShownWithTheCallStackAndEndsTheProgram) {
  Desktop desktop;
  Host host("failing");
  const Window box = desktop.waitForTitleWith("run-time error");
  EXPECT_THAT(box.text(), AllOf(HasSubstr("the books are closed"), HasSubstr("postEntries (")));
  EXPECT_EQ(box.icon(), BoxIcon::Error);
  screenshot("unhandled_error");
  box.push(BoxButton::Ok);
  // The program lives until its box is closed, so the button has to be pushed before this wait.
  EXPECT_EQ(host.wait(), 1);
}

}  // namespace
}  // namespace kreto::test
