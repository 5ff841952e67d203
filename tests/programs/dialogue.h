#pragma once

#include "tests/messages/boxes.h"

namespace kreto::test {

/// Waits for a common box, checks its lines and leaves it by Enter.
inline void readBox(Desktop& desktop, const std::string& title,
                    const testing::Matcher<std::string>& text, const std::string& picture = "") {
  const Window box = desktop.waitFor(title);
  EXPECT_THAT(boxText(box), text);
  if (!picture.empty()) screenshot(picture);
  box.press(Key::Enter);
}

/// A user who expects that one box.
inline User reader(std::string title, testing::Matcher<std::string> text,
                   std::string picture = "") {
  return User([=](Desktop& desktop) { readBox(desktop, title, text, picture); });
}

inline bool isWaitDisplayOpen() { return memvar::find("wait_dialog_box").isObject(); }

}  // namespace kreto::test
