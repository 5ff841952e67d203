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
    switch (fields[current].edit()) {
      case Exit::Accepted:
        ++current;
        break;
      case Exit::Next:
        if (current + 1 < fields.size()) ++current;
        break;
      case Exit::Previous:
        if (current > 0) --current;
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
