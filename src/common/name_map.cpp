#include "common/name_map.h"

namespace kreto {

size_t NameHash::operator()(std::string_view name) const {
  constexpr unsigned char kAsciiCaseBit = 0x20;
  size_t hash = 0;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    hash = hash * 33 + (byte < 0x80 ? byte | kAsciiCaseBit : upper(c));
  }
  return hash;
}

}  // namespace kreto
