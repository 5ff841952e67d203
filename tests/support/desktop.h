#pragma once

#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "support/window.h"

namespace kreto::test {

/// The visible windows of all processes. While a Desktop exists, boxes are expected.
class Desktop {
 public:
  Desktop();
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  /// Waits for a window that is visible and reads its messages. It never gives the same window
  /// twice, so two calls serve two successive boxes of one title: keep the Window, or use `find`.
  Window waitFor(const std::string& title,
                 std::source_location where = std::source_location::current());
  Window waitForTitleWith(const std::string& part,
                          std::source_location where = std::source_location::current());
  Window waitForAny(std::source_location where = std::source_location::current());

  /// As things stand, without waiting; the topmost first.
  static std::vector<Window> windows();
  static std::optional<Window> find(const std::string& title);
  static Bounds screen();

  /// The titles and texts of all windows, for a failure report.
  static std::string describe();
  /// A system box that nobody has waited for, while no Desktop exists.
  static std::optional<Window> unattendedBox();

 private:
  enum class Match { Whole, Part };
  Window waitForNew(const std::string& title, Match match, std::source_location where);

  std::vector<Window> given_;
};

/// With KRETO_SCREENSHOTS=1, writes a picture of the display to build/screenshots/NAME.png.
void screenshot(const std::string& name);

}  // namespace kreto::test
