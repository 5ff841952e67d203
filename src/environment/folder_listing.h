#pragma once

#include <string>

#include "common/value.h"

namespace kreto::environment {

/// The files of `folder` (default: the current one) that match `mask` (default "*.*"), each as
/// {name, size, date, time, attributes}; NIL, after an error box, when there is no such folder.
/// `order` is "naziv" (by name, the default), "datum" (newest first) or "size" (largest first). The
/// current folder's t.txt is removed and, when `output` is 1 (the default), written anew as a
/// report of them.
Opt<Array> GDE_FILE(Opt<std::string> mask = {}, Opt<std::string> folder = {},
                    Opt<std::string> order = {}, Opt<Number> output = {});

}  // namespace kreto::environment
