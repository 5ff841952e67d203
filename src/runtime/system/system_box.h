#pragma once

#include <cstdint>
#include <string>

namespace kreto {

/// The Windows message box. The numbers are Windows' own.
struct SystemBox {
  enum class Buttons { Ok = 0, AbortRetryIgnore = 2, YesNo = 4, RetryCancel = 5 };
  enum class Icon { None = 0, Stop = 0x10, Question = 0x20, Warning = 0x30, Information = 0x40 };
  enum class Answer { Ok = 1, Cancel, Abort, Retry, Ignore, Yes, No };
  enum Style : unsigned {
    kSecondIsDefault = 0x100,
    kSystemModal = 0x1000,
    kForeground = 0x10000,
    kDefaultDesktop = 0x20000,
    kInFront = kSystemModal | kForeground,
  };

  std::string text;
  std::string title;
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::None;
  unsigned style = 0;
  /// A window handle; 0 for the thread's active window, if it has one.
  std::intptr_t owner = 0;
};

/// Waits for the user, whom the other windows of the thread do not heed meanwhile. A box that
/// cannot be shown is a run-time error, never an answer.
SystemBox::Answer showSystemBox(const SystemBox& box);

}  // namespace kreto
