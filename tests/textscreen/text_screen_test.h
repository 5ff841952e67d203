#pragma once

#include <gmock/gmock.h>
#include <kreto/console.h>
#include <kreto/kreto.h>

#include "support/console.h"
#include "support/signals.h"
#include "support/user.h"

namespace kreto::test {

/// A host that has started up and has something on its screen.
class TextScreenTest : public testing::Test {
 protected:
  static constexpr char kHostColor[] = "GR+/G";

  void SetUp() override {
    switches().confirm = true;
    switches().scoreboard = false;
    Console::open();
    console::screen().setColor(kHostColor);
    for (int row = 0; row < console::kRows; ++row) {
      console::screen().write(row, 0, std::string(console::kColumns, '.'));
    }
    hostScreen_ = Console::cells();
  }

  void expectHostScreen() const {
    EXPECT_EQ(Console::cells(), hostScreen_);
    EXPECT_EQ(console::screen().color(), kHostColor);
  }

  static Key nextKey() { return waitForKey(Hundredths(0)); }

  Listener listener_;

 private:
  std::vector<std::pair<wchar_t, int>> hostScreen_;
};

}  // namespace kreto::test
