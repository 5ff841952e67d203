#pragma once

// The little-endian integers of the file formats. The caller sees to it that they lie within the
// bytes.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kreto::tables {

static_assert(std::endian::native == std::endian::little);

template <class Integer>
Integer load(std::string_view bytes, size_t offset) {
  Integer value;
  std::memcpy(&value, &bytes[offset], sizeof value);
  return value;
}

template <class Integer>
void store(std::string& bytes, size_t offset, std::uint64_t value) {
  const auto narrow = static_cast<Integer>(value);
  std::memcpy(&bytes[offset], &narrow, sizeof narrow);
}

template <class Integer>
std::string bytesOf(std::uint64_t value) {
  std::string bytes(sizeof(Integer), '\0');
  store<Integer>(bytes, 0, value);
  return bytes;
}

/// What precedes the first NUL.
inline std::string_view upToNul(std::string_view bytes) {
  return bytes.substr(0, bytes.find('\0'));
}

}  // namespace kreto::tables
