#pragma once

// A file that travels by FTP goes under a neighbour's name first and takes its place only when it
// is whole. The names tell a later transfer of the same file which neighbours an earlier one left
// behind, when it was broken off or its program was ended.

#include <string>

namespace kreto::programs {

/// A new name for a neighbour of `remote` on the server. The plain form is of ASCII letters and
/// digits only, for servers that refuse other names.
std::string remoteNeighbourName(const std::string& remote, bool plain);
/// Whether `name` is a neighbour that `remoteNeighbourName` gave for `remote`, in either form.
bool isRemoteNeighbourOf(const std::string& name, const std::string& remote);

/// The mark of the neighbours of a local file that a download writes.
inline constexpr char kDownloadMark[] = "ftp";

}  // namespace kreto::programs
