#include "programs/ftp_pair.h"

#include <algorithm>

#include "common/adapter.h"
#include "common/routine.h"
#include "common/text.h"
#include "programs/ftp_client.h"
#include "programs/ftp_neighbours.h"
#include "programs/outside_names.h"
#include "programs/waiting.h"
#include "runtime/system/files.h"
#include "runtime/system/system_box.h"

namespace kreto::programs {
namespace {

using Text = Opt<std::string>;

constexpr size_t kArgumentCount = 8;

bool isGiven(const Text& text) { return text && !isBlank(*text); }

bool connect(XbFTP& ftp, const Text& site, const Text& user, const Text& password) {
  ftp.init(site, user, password);
  if (underWaitDisplay("Pristup web lokaciji", [&] { return ftp.open(); })) return true;
  showSystemBox({.text = "Web lokaciji " + withoutPassword(site.value_or("")) +
                         " ne može se pristupiti" + kCrLf +
                         "Pogrešna lokacija ili pogrešni parametri za FTP pristup",
                 .title = "Nema pristupa FTP serveru",
                 .icon = SystemBox::Icon::Stop,
                 .style = SystemBox::kInFront});
  return false;
}

bool enter(XbFTP& ftp, const Text& folder) {
  return !isGiven(folder) || ftp.setCurrentDirectory(folder);
}

bool fetch(XbFTP& ftp, const Text& remote, const Text& local) {
  return !isGiven(remote) || ftp.getFile(remote, local);
}

bool holdsFile(XbFTP& ftp, const std::string& remote) { return ftp.remoteSize(remote).has_value(); }

bool isFolderOnServer(XbFTP& ftp, const std::string& remote) {
  return std::ranges::any_of(ftp.directory(), [&](const RemoteEntry& entry) {
    return entry.isFolder() && equalsIgnoringCase(entry.name, remote);
  });
}

/// A name on the server that holds the whole new file.
struct Neighbour {
  std::string name;
  bool plain;
};

/// Nothing when no neighbour arrived whole. A site that refuses the first name gets a plain one.
Opt<Neighbour> storeNeighbour(XbFTP& ftp, const std::string& local, const std::string& remote) {
  // The listing cuts a name at its first blank, and would hide the leftovers of such a name.
  for (bool plain = contains(remote, " ");; plain = true) {
    std::string name = remoteNeighbourName(remote, plain);
    if (ftp.putFile(local, name)) return Neighbour{std::move(name), plain};
    if (plain || !ftp.wasRefused()) return {};
  }
}

/// For a site that does not rename a file onto another.
bool swapIn(XbFTP& ftp, const Neighbour& fresh, const std::string& remote) {
  const std::string old = remoteNeighbourName(remote, fresh.plain);
  if (!ftp.renameFile(remote, old)) return false;
  if (ftp.renameFile(fresh.name, remote)) return true;
  // Should this fail as well, the old file lives on under the other name, which no upload removes
  // while the file itself is missing.
  ftp.renameFile(old, remote);
  return false;
}

/// Only a site that refuses to rename the whole neighbour into place has the old file deleted,
/// since that site takes stores. A failure that was no refusal leaves both files.
bool putInPlace(XbFTP& ftp, const Neighbour& fresh, const std::string& local,
                const std::string& remote) {
  if (ftp.renameFile(fresh.name, remote)) return true;
  if (!ftp.wasRefused()) return false;
  if (swapIn(ftp, fresh, remote)) return true;
  if (!ftp.wasRefused()) return false;
  ftp.deleteFile(remote);
  if (ftp.renameFile(fresh.name, remote)) return true;
  return ftp.wasRefused() && ftp.putFile(local, remote);
}

/// Replaces the files of one folder, each by a neighbour that is renamed, so that a store that
/// fails for any cause leaves the old file. After a failure that was no refusal, the connection
/// is in doubt and is made again once.
class Uploader {
 public:
  Uploader(XbFTP& ftp, const Text& folder) : ftp_(ftp), folder_(folder) {}

  void store(const Text& local, const Text& remote) {
    if (lost_ || !isGiven(local) || !isGiven(remote) || !fileExists(*local)) return;
    if (isFolderOnServer(ftp_, *remote)) return;
    removeLeftovers(*remote);
    const Opt<Neighbour> fresh = storeNeighbour(ftp_, *local, *remote);
    const bool stored = fresh && putInPlace(ftp_, *fresh, *local, *remote);
    if (!stored && !ftp_.wasRefused()) lost_ = !(ftp_.open() && enter(ftp_, folder_));
    if (!lost_) removeLeftovers(*remote);
  }

  bool isLost() const { return lost_; }

 private:
  /// Without the file itself, a leftover may hold its only copy, and stays.
  void removeLeftovers(const std::string& remote) {
    const std::vector<RemoteEntry> listing = ftp_.directory();
    if (!holdsFile(ftp_, remote)) return;
    for (const RemoteEntry& entry : listing) {
      if (isRemoteNeighbourOf(entry.name, remote)) ftp_.deleteFile(entry.name);
    }
  }

  XbFTP& ftp_;
  Text folder_;
  bool lost_ = false;
};

int download(Text site, Text user, Text password, Text folder, Text firstRemote, Text firstLocal,
             Text secondRemote, Text secondLocal) {
  XbFTP ftp;
  if (!connect(ftp, site, user, password)) return 0;
  return underWaitDisplay("Download...", [&] {
    if (!enter(ftp, folder)) return 0;
    const bool first = fetch(ftp, firstRemote, firstLocal);
    const bool second = fetch(ftp, secondRemote, secondLocal);
    return first && second ? 1 : 0;
  });
}

Array upload(Text site, Text user, Text password, Text folder, Text firstLocal, Text firstRemote,
             Text secondLocal, Text secondRemote) {
  Array listing;
  XbFTP ftp;
  if (!connect(ftp, site, user, password) || !enter(ftp, folder)) return listing;
  Uploader uploader(ftp, folder);
  uploader.store(firstLocal, firstRemote);
  uploader.store(secondLocal, secondRemote);
  if (uploader.isLost()) return listing;
  for (const RemoteEntry& entry : ftp.directory()) {
    listing.add(Array{trim(entry.name), entry.lastWrite.date.text(), entry.lastWrite.timeText()});
  }
  return listing;
}

}  // namespace

Value C_FTP_DOWNLOAD(Arguments arguments) {
  const Routine routine;
  return arguments.size() == kArgumentCount ? callTyped(__func__, download, arguments) : 0;
}

Value C_FTP_UPLOAD(Arguments arguments) {
  const Routine routine;
  return arguments.size() == kArgumentCount ? callTyped(__func__, upload, arguments) : Array();
}

}  // namespace kreto::programs
