#pragma once

#include <kreto/gui.h>

#include <span>
#include <string>

namespace sample {

struct Step {
  kreto::Picture picture;
  const char* caption;
  const char* description;
  /// Gives what has been done, or nothing when the step was given up.
  kreto::Opt<std::string> (*action)();
};

/// Shows the firm, its business year and a button for each step, until the user closes the window.
void runMainWindow(std::span<const Step> steps);

}  // namespace sample
