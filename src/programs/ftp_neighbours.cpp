#include "programs/ftp_neighbours.h"

#include <algorithm>
#include <random>
#include <string_view>

#include "common/text.h"

namespace kreto::programs {
namespace {

constexpr std::string_view kRemoteMark = ".~ftp";
constexpr std::string_view kPlainMark = "ftp";

bool isAsciiLetterOrDigit(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isNumber(std::string_view text) { return !text.empty() && std::ranges::all_of(text, isDigit); }

std::string stemOf(const std::string& remote, bool plain) {
  if (!plain) return remote + std::string(kRemoteMark);
  std::string stem;
  std::ranges::copy_if(remote, std::back_inserter(stem), isAsciiLetterOrDigit);
  // The plain form keeps few of a name's letters, so a hash of the whole name tells two apart.
  return stem + std::string(kPlainMark) + hashDigitsOf(remote);
}

bool hasStem(std::string_view name, const std::string& stem) {
  return name.starts_with(stem) && isNumber(name.substr(stem.size()));
}

}  // namespace

std::string remoteNeighbourName(const std::string& remote, bool plain) {
  return stemOf(remote, plain) + std::to_string(std::random_device()());
}

bool isRemoteNeighbourOf(const std::string& name, const std::string& remote) {
  return hasStem(name, stemOf(remote, false)) || hasStem(name, stemOf(remote, true));
}

}  // namespace kreto::programs
