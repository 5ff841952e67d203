#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "common/text.h"

namespace kreto {

struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const;
};

struct NameEquals {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return equalsIgnoringCase(a, b); }
};

/// A map whose keys are names in any letter case.
template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, NameEquals>;

}  // namespace kreto
