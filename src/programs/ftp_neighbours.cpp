#include "programs/ftp_neighbours.h"

#include <algorithm>
#include <array>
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
  // The other forms keep few of a name's letters or none, so a hash of the whole name tells two
  // apart.
  return stem + std::string(kPlainMark) + hashDigitsOf(remote);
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

}  // namespace kreto::programs
