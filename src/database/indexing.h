#pragma once

#include <string>
#include <string_view>

#include "common/value.h"

namespace kreto::database {

/// Builds the index `index` (default "TEST.NTX") of `table` (default "TEST.DBF") on the expression
/// `key`, with the progress dialog if `progress` is true. False without a key or the table, and
/// after a box when somebody has the table open. After a run-time error the earlier index is as it
/// was, and nothing is left open.
bool C_NTX(Opt<std::string> table = {}, Opt<std::string> index = {}, Opt<std::string> key = {},
           Opt<bool> progress = {});

/// Advances the progress dialog and gives the value of `key` for the current record.
Value C_NTX_(std::string_view key);

}  // namespace kreto::database
