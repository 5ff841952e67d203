#include "common/routine.h"

#include <cstring>

#include "common/text.h"

namespace kreto {
namespace {

thread_local const Routine* innermostRoutine = nullptr;

// "openBooks" of "void books::openBooks(int)". A lambda has the name of the function around it.
std::string_view bareName(std::string_view signature) {
  size_t start = 0;
  int templateDepth = 0;
  for (size_t i = 0; i < signature.size(); ++i) {
    const char c = signature[i];
    templateDepth += (c == '<') - (c == '>');
    if (templateDepth > 0) continue;
    if (c == '(') return signature.substr(start, i - start);
    if (c == ' ' || c == ':' || c == '*' || c == '&') start = i + 1;
  }
  return signature;
}

}  // namespace

Routine::Routine(std::source_location where) : Routine({}, where) {}

Routine::Routine(std::string_view name, std::source_location where)
    : name_(name),
      function_(where.function_name()),
      innermost_(innermostRoutine),
      caller_(std::exchange(innermost_, this)),
      line_(static_cast<int>(where.line())) {}

Routine::~Routine() { innermost_ = caller_; }

const Routine* Routine::innermost() { return innermostRoutine; }

CallSite::CallSite(std::source_location where) {
  const Routine* const caller = innermostRoutine;
  const char* const function = where.function_name();
  if (caller && (caller->function_ == function || std::strcmp(caller->function_, function) == 0)) {
    caller->line_ = static_cast<int>(where.line());
  } else {
    frame_.emplace(where);
  }
}

const Routine* CallStack::at(int level) {
  const Routine* routine = level < 0 ? nullptr : innermostRoutine;
  for (; routine && level > 0; --level) routine = routine->caller_;
  return routine;
}

std::string CallStack::name(int level) {
  const Routine* const routine = at(level);
  if (!routine) return "";
  return std::string(routine->name_.empty() ? bareName(routine->function_) : routine->name_);
}

int CallStack::line(int level) {
  const Routine* const routine = at(level);
  return routine ? routine->line_ : 0;
}

std::string CallStack::entry(int level) {
  return name(level) + (line(level) > 0 ? " (" + std::to_string(line(level)) + ")" : "");
}

std::string CallStack::text() {
  std::string text;
  for (int level = 0; at(level); ++level) text += entry(level) + kCrLf;
  return text;
}

}  // namespace kreto
