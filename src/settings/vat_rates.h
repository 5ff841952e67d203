#pragma once

// The general, special and additional VAT rate: whole numbers in the section PDV of the package
// settings file, where 0 means "not set".

#include <array>

#include "common/value.h"

namespace kreto::settings {

struct VatRate {
  /// Both the key and the public variable.
  const char* name;
  int factoryValue;
};

inline constexpr std::array<VatRate, 3> kVatRates = {
    {{"PDV_STOPA_OSNOVNA", 20}, {"PDV_STOPA_POSEBNA", 10}, {"PDV_STOPA_DODATNA", 8}}};

/// Loads the public variables `PDV_STOPA_OSNOVNA`, `PDV_STOPA_POSEBNA`, `PDV_STOPA_DODATNA` and
/// `PDV_STOPA_NULTA`, and the copies `Stopa_OPSTA`, `Stopa_POSEBNA`, `Stopa_DODATNA` and
/// `Stopa_USLUGE`.
void UCITAJ___STOPE();

/// Stores the whole parts of the three rates (0 when omitted) and loads them again.
void UPISI___STOPE(Opt<Number> general, Opt<Number> special, Opt<Number> additional);

/// Loads the rates and stores the factory value of each that is not set. True when there was one.
bool supplyMissingVatRates();

}  // namespace kreto::settings
