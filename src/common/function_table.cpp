#include "common/function_table.h"

#include <mutex>

#include "common/error.h"
#include "common/name_map.h"
#include "common/plain_functions.h"
#include "common/routine.h"

namespace kreto {
namespace {

struct Table {
  Table() {
    for (const auto& [name, code] : plainFunctions()) {
      functions.emplace(name, Function{code, FunctionKind::Plain});
    }
  }

  std::mutex mutex;
  NameMap<Function> functions;
};

Table& table() {
  static auto& state = *new Table;
  return state;
}

Block asRoutine(std::string name, Block code) {
  return Block([name = std::move(name), code = std::move(code)](Arguments arguments) {
    const Routine routine(name, std::source_location());
    return code.evaluate(arguments);
  });
}

}  // namespace

void registerFunction(std::string_view name, Block code, FunctionKind kind) {
  if (kind == FunctionKind::Host) code = asRoutine(std::string(name), code);
  const std::lock_guard lock(table().mutex);
  table().functions.insert_or_assign(std::string(name), Function{code, kind});
}

void unregisterFunction(std::string_view name) {
  const std::lock_guard lock(table().mutex);
  table().functions.erase(std::string(name));
}

Opt<Function> findFunction(std::string_view name) {
  const std::lock_guard lock(table().mutex);
  const auto found = table().functions.find(name);
  if (found == table().functions.end()) return {};
  return found->second;
}

Value callFunction(std::string_view name, Arguments arguments) {
  const Opt<Function> function = findFunction(name);
  if (!function) fail("function " + std::string(name) + " does not exist");
  return function->code.evaluate(arguments);
}

}  // namespace kreto
