#include "programs/ftp_pair.h"

#include <algorithm>
#include <chrono>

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
  // A frozen server costs one call of the pair a minute, and not each of its steps.
  ftp.setPatience(kSilenceLimit, /*fromLastWord=*/true);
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

bool isFolderIn(const std::vector<RemoteEntry>& entries, const std::string& remote) {
  return std::ranges::any_of(entries, [&](const RemoteEntry& entry) {
    return entry.isFolder() && equalsIgnoringCase(entry.name, remote);
  });
}

/// A name on the server that the new file was stored under.
struct Neighbour {
  std::string name;
  NeighbourForm form;
  /// Whether all of the file arrived.
  bool whole = false;
};

/// The name tried last. A site that refuses one form of the name gets the next.
Neighbour storeNeighbour(XbFTP& ftp, const std::string& local, const std::string& remote) {
  // The listing cuts a name at its first blank, and would hide the leftovers of such a name.
  const auto first = contains(remote, " ") ? NeighbourForm::Plain : NeighbourForm::Marked;
  for (auto form = first;; form = static_cast<NeighbourForm>(static_cast<int>(form) + 1)) {
    Neighbour neighbour{remoteNeighbourName(remote, form), form};
    neighbour.whole = ftp.putFile(local, neighbour.name);
    if (neighbour.whole || form == NeighbourForm::Short || !ftp.wasRefused()) return neighbour;
  }
}

/// How far putting a neighbour in the file's place came.
enum class Placing { Done, OldFileKept, OldFileGone };

/// For a site that does not rename a file onto another.
Placing swapIn(XbFTP& ftp, const Neighbour& fresh, const std::string& remote) {
  const std::string old = remoteNeighbourName(remote, fresh.form);
  if (!ftp.renameFile(remote, old)) return Placing::OldFileKept;
  if (ftp.renameFile(fresh.name, remote)) {
    ftp.deleteFile(old);
    return Placing::Done;
  }
  // Should this fail as well, the old file lives on under the other name, which an upload removes
  // only once a new file is in place.
  return ftp.renameFile(old, remote) ? Placing::OldFileKept : Placing::OldFileGone;
}

/// Only a site that refuses for good to rename the whole neighbour into place has the old file
/// deleted, since that site takes stores. A failure that was no refusal leaves both files.
Placing putInPlace(XbFTP& ftp, const Neighbour& fresh, const std::string& local,
                   const std::string& remote) {
  if (ftp.renameFile(fresh.name, remote)) return Placing::Done;
  if (!ftp.wasRefused()) return Placing::OldFileKept;
  const Placing swapped = swapIn(ftp, fresh, remote);
  if (swapped == Placing::Done || !ftp.wasRefused()) return swapped;
  ftp.deleteFile(remote);
  if (ftp.renameFile(fresh.name, remote)) return Placing::Done;
  if (!ftp.wasRefused()) return Placing::OldFileGone;
  if (!ftp.putFile(local, remote)) return Placing::OldFileGone;
  ftp.deleteFile(fresh.name);
  return Placing::Done;
}

/// Replaces the files of one folder, each by a neighbour that is renamed, so that a store that
/// fails for any cause leaves the old file. After a failure that was no refusal, the connection
/// is in doubt and is made again once. The folder is listed before the stores and after them only,
/// since a server may be slow to end each listing.
class Uploader {
 public:
  Uploader(XbFTP& ftp, const Text& folder)
      : ftp_(ftp), folder_(folder), listedBefore_(ftp.directory()) {}

  void store(const Text& local, const Text& remote) {
    if (lost_ || !isGiven(local) || !isGiven(remote) || !fileExists(*local)) return;
    if (isFolderIn(listedBefore_, *remote)) return;
    const Neighbour fresh = storeNeighbour(ftp_, *local, *remote);
    Placing placing = Placing::OldFileKept;
    bool inDoubt = !fresh.whole && !ftp_.wasRefused();
    if (fresh.whole) {
      // A last word that came late has ended the session.
      if (!ftp_.isConnected() && !reconnect()) return;
      placing = putInPlace(ftp_, fresh, *local, *remote);
      inDoubt = placing != Placing::Done && !ftp_.wasRefused();
    }
    if ((inDoubt || !ftp_.isConnected()) && !reconnect()) return;
    if (placing == Placing::Done) {
      placed_.push_back(*remote);
    } else if (placing == Placing::OldFileKept) {
      ftp_.deleteFile(fresh.name);
    }
    // Else the neighbour holds the only whole copy, and stays.
  }

  /// The folder's sorted listing, once what other uploads of the placed files left is gone; empty
  /// when the connection was lost for good.
  std::vector<RemoteEntry> finish() {
    if (lost_) return {};
    std::vector<RemoteEntry> entries = ftp_.directory();
    for (const std::string& remote : placed_) removeStaleNeighbours(remote, entries);
    return entries;
  }

 private:
  /// False once the connection is lost for good.
  bool reconnect() {
    lost_ = !(ftp_.open() && enter(ftp_, folder_));
    return !lost_;
  }

  /// What other uploads of the file left: neighbours that have not changed for longer than a
  /// silent server is waited for. One that still grows belongs to an upload under way.
  void removeStaleNeighbours(const std::string& remote, std::vector<RemoteEntry>& entries) {
    const Opt<std::chrono::sys_seconds> placed = ftp_.lastChange(remote);
    const auto file = std::ranges::find(entries, remote, &RemoteEntry::name);
    if (!placed && file == entries.end()) return;
    const RemoteEntry listed = placed ? RemoteEntry() : *file;
    const auto isStale = [&](const RemoteEntry& entry) {
      if (!placed) return isListedLongBefore(entry, listed);
      const Opt<std::chrono::sys_seconds> changed = ftp_.lastChange(entry.name);
      return changed && *changed + kSilenceLimit < *placed;
    };
    std::erase_if(entries, [&](const RemoteEntry& entry) {
      return isRemoteNeighbourOf(entry.name, remote) && isStale(entry) &&
             ftp_.deleteFile(entry.name);
    });
  }

  /// For a site without MDTM, by the dates of one listing, which may count minutes only.
  static bool isListedLongBefore(const RemoteEntry& earlier, const RemoteEntry& later) {
    constexpr int kSecondsADay = 24 * 60 * 60;
    constexpr auto kListingStep = std::chrono::minutes(1);
    if (earlier.lastWrite.date.isEmpty() || later.lastWrite.date.isEmpty()) return false;
    const auto since = std::chrono::seconds((later.lastWrite.date - earlier.lastWrite.date) *
                                            std::int64_t{kSecondsADay});
    const auto within = std::chrono::duration_cast<std::chrono::seconds>(
        later.lastWrite.sinceMidnight - earlier.lastWrite.sinceMidnight);
    return since + within > kSilenceLimit + kListingStep;
  }

  XbFTP& ftp_;
  Text folder_;
  std::vector<RemoteEntry> listedBefore_;
  std::vector<std::string> placed_;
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
  for (const RemoteEntry& entry : uploader.finish()) {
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
