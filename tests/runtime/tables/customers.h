#pragma once

#include <string>
#include <vector>

#include "common/text.h"
#include "kreto/tables.h"

namespace kreto::tables {

/// Makes a table of customers with these names and the balances 1, 2, 3 and so on.
inline void createCustomers(const std::string& file, const std::vector<std::string>& names = {}) {
  create(file, {{"NAZIV", FieldType::Text, 8},
                {"SALDO", FieldType::Number, 9, 2},
                {"DATUM", FieldType::Date},
                {"PDV", FieldType::Logical},
                {"OPIS", FieldType::Memo}});
  const BorrowedArea area;
  Table& table = use(file, {.exclusive = true});
  for (const std::string& name : names) {
    if (!table.append()) fail("an exclusive table refused a record");
    table.put("NAZIV", name);
    table.put("SALDO", table.recordNumber());
  }
}

/// The names from the top to the end, in the controlling order.
inline std::string namesOf(Table& table) {
  std::vector<std::string> names;
  for (table.goTop(); !table.atEnd(); table.skip()) names.push_back(trim(table.get(1).asText()));
  return join(names, " ");
}

/// Opens the table in a work area of its own, as another user would.
inline Table& useAgain(const std::string& file, const UseOptions& options = {}) {
  select(freeArea());
  return use(file, options);
}

}  // namespace kreto::tables
