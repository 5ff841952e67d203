#include "programs/ftp_pair.h"

#include <algorithm>
#include <random>

#include "common/adapter.h"
#include "common/routine.h"
#include "common/text.h"
#include "programs/ftp_client.h"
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

std::string neighbourOf(const std::string& remote) {
  return remote + ".~" + std::to_string(std::random_device()());
}

/// For a server that does not rename a file onto another.
bool swapIn(XbFTP& ftp, const std::string& fresh, const std::string& remote) {
  const std::string old = neighbourOf(remote);
  if (!ftp.renameFile(remote, old)) return false;
  if (!ftp.renameFile(fresh, remote)) {
    ftp.renameFile(old, remote);
    return false;
  }
  ftp.deleteFile(old);
  return true;
}

/// A file is stored under a neighbour's name and renamed, so that a store that breaks off leaves
/// the old file. A site that refuses the rename, or the neighbour's name, has the old file deleted
/// and the new one stored under its own name. `neighbours` turns false on such a site, and the next
/// file goes there straight away. No neighbour is left behind.
void store(XbFTP& ftp, bool& neighbours, const Text& local, const Text& remote) {
  if (!isGiven(local) || !isGiven(remote) || !fileExists(*local)) return;
  const std::vector<RemoteEntry> listing = ftp.directory();
  const auto existing = std::ranges::find_if(
      listing, [&](const RemoteEntry& entry) { return equalsIgnoringCase(entry.name, *remote); });
  if (existing != listing.end() && existing->isFolder()) return;

  if (neighbours) {
    const std::string fresh = neighbourOf(*remote);
    const bool arrived = ftp.putFile(local, fresh);
    if (arrived && (ftp.renameFile(fresh, remote) || swapIn(ftp, fresh, *remote))) return;
    const bool begun = ftp.deleteFile(fresh);
    if (!arrived && begun) return;
    neighbours = false;
  }
  ftp.deleteFile(remote);
  ftp.putFile(local, remote);
}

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
  bool neighbours = true;
  store(ftp, neighbours, firstLocal, firstRemote);
  store(ftp, neighbours, secondLocal, secondRemote);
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
