#pragma once

// For looking into a running program. Only the number 1 as `show` brings up the boxes.

#include <string>

#include "common/arguments.h"

namespace kreto::database {

/// The aliases of all open tables, and of the current work area its number, alias and file, the
/// handles of the table and its memo file, and the count of open indexes. Empty without any table.
Array DBF_INFO(const Value& show = NIL);

/// Name, type, width, decimals and position of the current table's field at `position`, or else of
/// the one called `name`. Empty when neither is given, and after an error box when there is no such
/// field.
Array FIELD_INFO(Opt<std::string> name = {}, Opt<Number> position = {}, const Value& show = NIL);

/// Shows its arguments and goes on. Without any, or with one, it names the caller and the line;
/// with more, the last one is how many callers to name.
void STOP(Arguments values);

}  // namespace kreto::database
