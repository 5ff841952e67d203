#pragma once

// A file that travels by FTP goes under a neighbour's name first and takes its place only when it
// is whole. The names tell a later transfer of the same file which neighbours an earlier one left
// behind, when it was broken off or its program was ended.

#include <string>

namespace kreto::programs {

/// The forms of a neighbour's name, each for a site that refuses the one before it.
enum class NeighbourForm {
  /// The file's name with a mark behind it.
  Marked,
  /// Only ASCII letters and digits.
  Plain,
  /// Short enough for any site, as beside a name that is close to the site's limit of length.
  Short,
};

/// A new name for a neighbour of `remote` on the server.
std::string remoteNeighbourName(const std::string& remote, NeighbourForm form);
/// Whether `name` is a neighbour that `remoteNeighbourName` gave for `remote`, in any form.
bool isRemoteNeighbourOf(const std::string& name, const std::string& remote);

/// The mark of the neighbours of a local file that a download writes.
inline constexpr char kDownloadMark[] = "ftp";

}  // namespace kreto::programs
