#pragma once

#include <string>

#include "common/value.h"

namespace kreto::environment {

struct AccessQuestion {
  std::string title;
  std::string prompt;
  bool hidden = true;
  std::string confirmCaption;
  std::string cancelCaption;
};

/// What the user typed, trimmed; nothing when the dialog was cancelled. The caller gets the private
/// variable `ExitType`, which is true once the dialog is confirmed.
Opt<std::string> askForAccessCode(const AccessQuestion& question);

}  // namespace kreto::environment
