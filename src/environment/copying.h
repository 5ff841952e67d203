#pragma once

#include <string>

#include "common/value.h"

namespace kreto::environment {

/// Asks for a drive and copies the files of `source` (default: the current folder) that match
/// `mask` (default "*.*") into its folder `backupName` (default "KOPIJA"). Tells the outcome under
/// `title` (default "Kopiranje:"), and shows the copies when `showCopies` is true. True only when
/// every file was copied.
bool KOPIRAJ(Opt<std::string> source = {}, Opt<std::string> backupName = {},
             Opt<std::string> mask = {}, Opt<std::string> title = {}, Opt<bool> showCopies = {});

/// Asks for a drive letter or a folder, copies two files of the current folder there and tells the
/// outcome. Does nothing when either file is missing.
void KOPIRAJ_NA_DRAJV(const std::string& first, const std::string& second);

}  // namespace kreto::environment
