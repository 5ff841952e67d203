#pragma once

#include <string>
#include <vector>

#include "common/value.h"

namespace kreto::settings {

/// The quantity cut to three decimals. One that carries three or more loses its trailing zeros.
Number KOLICINA__DECIMALI(Number quantity);

/// The same as 15 characters with thousands separators. A quantity that carries one or two decimals
/// is shown with three.
std::string KOLICINA__DECIMALI_STRING(Number quantity);

/// The package's four pictures: for prices and values, rates, quantities and totals. The defaults
/// stand in for blank ones, and are stored when the settings file has no pictures yet.
std::vector<std::string> PICTURE__DECIMALI();

}  // namespace kreto::settings
