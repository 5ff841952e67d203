#include "database/workspace.h"

#include "common/adapter.h"
#include "common/routine.h"
#include "runtime/tables/work_areas.h"

namespace kreto::database {
namespace {

void restoreOrder(int order) {
  if (tables::Table* const table = tables::currentOrNull()) table->setOrder(order);
}

void restoreRecord(std::int64_t number) {
  if (tables::Table* const table = tables::currentOrNull()) table->goTo(number);
}

}  // namespace

Array SAVEWORKAREA() {
  const tables::Table* const table = tables::currentOrNull();
  return {Array{tables::selectedArea(), block(&tables::select)},
          Array{table ? table->order() : 0, block(&restoreOrder)},
          Array{table ? table->recordNumber() : 0, block(&restoreRecord)}};
}

Array SAVEWORKSPACE() {
  Array entries;
  for (const int area : tables::usedAreas()) {
    const tables::Selection selection(area);
    entries.add(SAVEWORKAREA());
  }
  return {entries, tables::selectedArea()};
}

void RESTWORKSPACE(Array state) {
  const Routine routine;
  for (const auto& entry : convert<std::vector<std::vector<Array>>>(state[0], "the saved areas")) {
    for (const Array& pair : entry) pair[1].asBlock()(pair[0]);
  }
  tables::select(state[1].asInt());
}

std::vector<int> USEDAREAS() { return tables::usedAreas(); }

}  // namespace kreto::database
