#pragma once

// What a host program needs of tables: DBF files with memos and NTX indexes, in work areas.
//
//   const tables::BorrowedArea area;
//   tables::Table& customers = tables::use("KUPCI");
//   customers.openIndex("KUPCI");
//   if (customers.seek("0042") && customers.lockRecord()) {
//     customers.put("NAZIV", "Đorđević i sinovi");
//     customers.unlock();
//   }

#include "runtime/tables/locations.h"
#include "runtime/tables/work_areas.h"
