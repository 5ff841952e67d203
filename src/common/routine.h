#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/value.h"

namespace kreto {

/// A named frame on the call stack of this thread, and the scope of private variables. A function
/// opens one at its top: `const Routine routine;`
class Routine {
 public:
  /// Named after the function that opens it.
  explicit Routine(std::source_location where = std::source_location::current());
  /// `name` must outlive the routine.
  explicit Routine(std::string_view name,
                   std::source_location where = std::source_location::current());
  ~Routine();
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;

 private:
  friend class CallSite;
  friend struct CallStack;
  friend struct Privates;

  /// Null when this thread runs no routine.
  static const Routine* innermost();

  std::string_view name_;
  const char* function_;
  /// Where this thread notes its innermost routine, which is slow to find out twice.
  const Routine*& innermost_;
  const Routine* caller_;
  mutable int line_;
  mutable std::vector<std::pair<std::string, Value>> privates_;
};

/// Notes the line of a call in the caller's frame. A caller that opened no `Routine` has a frame
/// for as long as this lives.
class CallSite {
 public:
  explicit CallSite(std::source_location where);

 private:
  Opt<Routine> frame_;
};

/// The routines that are active on this thread. Level 0 is the innermost one.
struct CallStack {
  /// Empty above the outermost routine.
  static std::string name(int level);
  /// 0 above the outermost routine.
  static int line(int level);
  /// "name (line)", or the name alone when the line is not known.
  static std::string entry(int level);
  /// The entries of all levels, each ended by CR LF.
  static std::string text();

 private:
  static const Routine* at(int level);
};

}  // namespace kreto
