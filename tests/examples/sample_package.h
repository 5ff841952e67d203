#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/desktop.h"
#include "support/files.h"
#include "support/host.h"
#include "support/wait.h"

namespace kreto::test {

inline const std::string kDemoFirmFolder = kProgramFolder + "\\FIRME\\FIRMA-01\\2001";
inline const std::string kCustomers = kDemoFirmFolder + "\\KUPCI.DBF";
inline constexpr unsigned kDemoCustomerCount = 12;

/// The main program, started for the first time.
class SamplePackage : public testing::Test {
 protected:
  /// Pushes a button of the main window, and gives the window that this opens.
  Window choose(const std::string& caption, const std::string& title) {
    push(caption);
    return desktop_.waitFor(title);
  }

  void push(const std::string& caption) {
    waitUntil([&] { return main_.enabled(); }, "the main window to take input");
    main_.push(caption);
  }

  /// Each text is followed by Enter.
  static void fill(const Window& form, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
      form.type(text);
      form.press(Key::Enter);
    }
  }

  Desktop desktop_;
  Host program_{exampleProgram("C_NORIKS.EXE"), {.path = kProgramFolder + "\\C_NORIKS.EXE"}};
  const Window main_ = desktop_.waitFor("LEDRANOV - radni dan");
};

}  // namespace kreto::test
