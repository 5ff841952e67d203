#include "runtime/console/field_list.h"

#include <utility>
#include <vector>

#include "common/scope_exit.h"

namespace kreto::console {
namespace {

using Exit = InputField::Exit;

struct Reading {
  std::vector<InputField> waiting;
  bool mustEnd = false;
};

Reading& reading() {
  static auto& state = *new Reading;
  return state;
}

bool read(std::vector<InputField> fields) {
  const bool outerMustEnd = std::exchange(reading().mustEnd, false);
  const ScopeExit backToOuterRead([&] { reading().mustEnd = outerMustEnd; });

  for (size_t current = 0; current < fields.size() && !reading().mustEnd;) {
    switch (fields[current].edit({.previous = current > 0, .next = current + 1 < fields.size()})) {
      case Exit::Accepted:
      case Exit::Next:
        ++current;
        break;
      case Exit::Previous:
        --current;
        break;
      case Exit::Finished:
        return true;
      case Exit::Abandoned:
        return false;
    }
  }
  return true;
}

}  // namespace

void addField(FieldOptions options) { reading().waiting.push_back(InputField(std::move(options))); }

bool readFields() { return read(std::exchange(reading().waiting, {})); }

bool readField(FieldOptions options) {
  std::vector<InputField> fields;
  fields.emplace_back(std::move(options));
  return read(std::move(fields));
}

void endRead() { reading().mustEnd = true; }

}  // namespace kreto::console
