#include "programs/ftp_neighbours.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string_view>

#include "common/text.h"
#include "runtime/system/files.h"

namespace kreto::programs {
namespace {

constexpr std::string_view kRemoteMark = ".~ftp";
constexpr std::string_view kPlainMark = "ftp";
constexpr int kHashDigits = 8;
// The 32-bit FNV-1a hash.
constexpr std::uint32_t kHashStart = 2166136261u;
constexpr std::uint32_t kHashPrime = 16777619u;

bool isAsciiLetterOrDigit(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isNumber(std::string_view text) { return !text.empty() && std::ranges::all_of(text, isDigit); }

/// The plain form keeps few of a name's letters, so a hash of the whole name tells two names apart.
std::string hashOf(std::string_view text) {
  std::uint32_t hash = kHashStart;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * kHashPrime;
  std::string digits;
  for (int i = 0; i < kHashDigits; ++i, hash >>= 4) digits += "0123456789abcdef"[hash & 0xf];
  return digits;
}

std::string stemOf(const std::string& remote, NeighbourForm form) {
  std::string stem;
  switch (form) {
    case NeighbourForm::Marked:
      return remote + std::string(kRemoteMark);
    case NeighbourForm::Plain:
      std::ranges::copy_if(remote, std::back_inserter(stem), isAsciiLetterOrDigit);
      break;
    case NeighbourForm::Short:
      break;
  }
  return stem + std::string(kPlainMark) + hashOf(remote);
}

bool hasStem(std::string_view name, const std::string& stem) {
  return name.starts_with(stem) && isNumber(name.substr(stem.size()));
}

}  // namespace

std::string remoteNeighbourName(const std::string& remote, NeighbourForm form) {
  return stemOf(remote, form) + std::to_string(std::random_device()());
}

bool isRemoteNeighbourOf(const std::string& name, const std::string& remote) {
  return std::ranges::any_of(
      std::array{NeighbourForm::Marked, NeighbourForm::Plain, NeighbourForm::Short},
      [&](NeighbourForm form) { return hasStem(name, stemOf(remote, form)); });
}

void removeDownloadLeftovers(const std::string& local) {
  const std::string stem = fileNameOf(local) + ".~" + kDownloadMark;
  const std::string folder = folderOf(local);
  for (const FileEntry& entry : listFiles(local + ".~" + kDownloadMark + "*")) {
    if (hasStem(entry.name, stem))
      removeFile(folder.empty() ? entry.name : folder + "\\" + entry.name);
  }
}

}  // namespace kreto::programs
