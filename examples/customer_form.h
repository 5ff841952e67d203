#pragma once

/// Shows the form for one customer: a new one, or the one whose code is typed. True when the record
/// has been stored in KUPCI.DBF, which is made in the tables' default folder if it is missing.
bool editCustomer();
