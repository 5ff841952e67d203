#pragma once

// The table of customers, KUPCI.DBF in the firm's folder, with its index and its report.

#include <kreto/tables.h>

#include <string>

namespace sample {

/// Comes before the others. A firm that has no such table gets one with a few customers.
void prepareCustomers();

/// Opens the table in the current work area, shared, and in the order of the index if there is one.
/// Null, after a box, when another user holds it.
kreto::tables::Table* openCustomers();

/// These two are false after they have told the user why.
bool indexCustomers();
bool writeCustomerList(const std::string& path);

}  // namespace sample
