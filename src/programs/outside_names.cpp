#include "programs/outside_names.h"

#include <algorithm>

#include "common/text.h"

namespace kreto::programs {

bool isBareFileName(std::string_view name) {
  const auto isControl = [](unsigned char c) { return c < ' '; };
  return !isBlank(name) && name != "." && !contains(name, "..") &&
         name.find_first_of(R"(\/:*?"<>|)") == name.npos && std::ranges::none_of(name, isControl);
}

std::string withoutPassword(std::string_view address) {
  constexpr std::string_view kSchemeEnd = "://";
  const size_t schemeEnd = address.find(kSchemeEnd);
  const size_t colon =
      address.find(':', schemeEnd == address.npos ? 0 : schemeEnd + kSchemeEnd.size());
  const size_t at = address.rfind('@');
  std::string shown(address);
  if (at != address.npos && colon < at) shown.replace(colon + 1, at - colon - 1, "***");
  return shown;
}

}  // namespace kreto::programs
