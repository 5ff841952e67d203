#pragma once

#include <gtest/gtest.h>

#include <source_location>
#include <string>

#include "support/desktop.h"

namespace kreto::test {

struct ExpectedBox {
  std::string title;
  std::string text;
  BoxIcon icon = BoxIcon::None;
  BoxButton answer = BoxButton::Ok;
};

/// Waits for a system box, checks what it shows and answers it.
inline void answerBox(Desktop& desktop, const ExpectedBox& expected,
                      std::source_location where = std::source_location::current()) {
  const testing::ScopedTrace trace(where.file_name(), where.line(), expected.title);
  const Window box = desktop.waitFor(expected.title, where);
  EXPECT_EQ(box.text(), expected.text);
  EXPECT_EQ(box.icon(), expected.icon);
  box.push(expected.answer);
}

}  // namespace kreto::test
