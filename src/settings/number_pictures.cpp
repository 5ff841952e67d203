#include "settings/number_pictures.h"

#include "common/display_picture.h"
#include "common/routine.h"
#include "common/text.h"
#include "runtime/system/files.h"
#include "settings/typed_access.h"

namespace kreto::settings {
namespace {

constexpr char kSection[] = "PICTURE";

constexpr struct {
  const char* key;
  const char* fallback;
} kPictures[] = {
    {"cene_vrednosti", "99,999,999.99"},
    {"stope_procenti", "99"},
    {"kolicine_decimali", "999,999,999.999"},
    {"zbir_vrednosti", "999,999,999,999.99"},
};

constexpr int kQuantityDecimals = 3;

// By the number of decimals shown.
constexpr const char* kQuantityPictures[] = {"999,999,999,999", "9,999,999,999.9",
                                             "9999,999,999.99", "999,999,999.999"};

}  // namespace

Number KOLICINA__DECIMALI(Number quantity) {
  if (quantity.decimals() == 0) return quantity;
  const std::vector<std::string> parts = split(quantity.text(), ".");
  std::string decimals = parts.back().substr(0, kQuantityDecimals);
  const size_t significant = decimals.find_last_not_of('0') + 1;
  if (significant == 0 || decimals.size() == kQuantityDecimals) decimals.resize(significant);
  return Number::parse(parts.front() + "." + decimals);
}

std::string KOLICINA__DECIMALI_STRING(Number quantity) {
  const Number significant = KOLICINA__DECIMALI(quantity);
  const bool keptItsZeros = significant.decimals() > 0 && quantity.decimals() < kQuantityDecimals;
  return transform(significant,
                   kQuantityPictures[keptItsZeros ? kQuantityDecimals : significant.decimals()]);
}

std::vector<std::string> PICTURE__DECIMALI() {
  const Routine routine;
  const ReportOnce once;
  const bool hasPictures = contains(readFile(packageSettingsPath()).value_or(""), kSection);

  std::vector<std::string> pictures;
  for (const auto& [key, fallback] : kPictures) {
    const Value stored = INI_READ("C", kSection, key);
    if (stored.isEmpty() && !hasPictures) INI_WRITE("C", kSection, key, fallback);
    pictures.push_back(stored.isEmpty() ? fallback : stored.asText());
  }
  return pictures;
}

}  // namespace kreto::settings
