/*
 * Moves the VAT rates between the settings file and the public variables, with `kVatRates` giving
 * key, variable and factory value. Storing ends with a load, so the variables show what the file
 * holds, even after a failed write.
 */
#include "settings/vat_rates.h"

#include "common/memory_variables.h"
#include "common/routine.h"
#include "settings/typed_access.h"

namespace kreto::settings {
namespace {

constexpr char kSection[] = "PDV";

// The general rate feeds two copies, so a change of it moves both `Stopa_OPSTA` and
// `Stopa_USLUGE`.
constexpr std::pair<const char*, const VatRate&> kCopies[] = {
    {"Stopa_OPSTA", kVatRates[0]},
    {"Stopa_POSEBNA", kVatRates[1]},
    {"Stopa_DODATNA", kVatRates[2]},
    {"Stopa_USLUGE", kVatRates[0]},
};

}  // namespace

void UCITAJ___STOPE() {
  const Routine routine;
  const ReportOnce once;
  for (const VatRate& rate : kVatRates) {
    memvar::setPublic(rate.name, INI_READ("N", kSection, rate.name));
  }
  memvar::setPublic("PDV_STOPA_NULTA", 0);
  for (const auto& [name, rate] : kCopies) memvar::setPublic(name, memvar::get(rate.name));
}

void UPISI___STOPE(Opt<Number> general, Opt<Number> special, Opt<Number> additional) {
  const Routine routine;
  const ReportOnce once;
  const Opt<Number> values[] = {general, special, additional};
  for (size_t i = 0; i < kVatRates.size(); ++i) {
    INI_WRITE("N", kSection, kVatRates[i].name, values[i].value_or(0));
  }
  UCITAJ___STOPE();
}

bool supplyMissingVatRates() {
  UCITAJ___STOPE();
  bool anyMissing = false;
  for (const auto& [name, factoryValue] : kVatRates) {
    // A missing key reads as 0, so it cannot be told from a stored 0: both get the factory value.
    if (memvar::get(name) != 0) continue;
    memvar::assign(name, factoryValue);
    INI_WRITE("N", kSection, name, factoryValue);
    anyMissing = true;
  }
  return anyMissing;
}

}  // namespace kreto::settings
