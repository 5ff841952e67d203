#include "environment/table_fields.h"

#include <algorithm>

#include "common/text.h"
#include "runtime/tables/work_areas.h"

namespace kreto::environment {

bool POSTOJI_POLJE(std::string_view name) {
  const tables::Table* const table = tables::currentOrNull();
  return table && std::ranges::count(table->fields(), trim(name), &tables::Field::name) > 0;
}

}  // namespace kreto::environment
