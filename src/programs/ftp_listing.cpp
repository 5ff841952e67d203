// What XbFTP knows of the files on the server.

#include <algorithm>
#include <tuple>
#include <utility>

#include "common/text.h"
#include "programs/ftp_client.h"
#include "runtime/system/windows_internet.h"
#include "runtime/system/windows_time.h"

namespace kreto::programs {
namespace {

RemoteEntry entryOf(const WIN32_FIND_DATAA& found) {
  SYSTEMTIME lastWrite{};
  FileTimeToSystemTime(&found.ftLastWriteTime, &lastWrite);
  return {.name = {std::begin(found.cFileName), std::ranges::find(found.cFileName, '\0')},
          .size = std::int64_t{found.nFileSizeHigh} << 32 | found.nFileSizeLow,
          .attributes = static_cast<std::int32_t>(found.dwFileAttributes),
          .lastWrite = momentOf(lastWrite)};
}

std::string lastName(const std::string& path) { return split(path, "/").back(); }

}  // namespace

bool RemoteEntry::isFolder() const { return attributes & FILE_ATTRIBUTE_DIRECTORY; }

std::vector<RemoteEntry> XbFTP::directory(Opt<bool> sorted, Opt<std::string> mask) {
  std::vector<RemoteEntry> entries = list(mask.value_or("*.*"), 0);
  if (sorted.value_or(true)) {
    std::ranges::sort(entries, {}, [](const RemoteEntry& entry) {
      return std::tie(entry.attributes, entry.name);
    });
  }
  return entries;
}

Opt<RemoteEntry> XbFTP::findRemote(const Opt<std::string>& remote) {
  if (!isSendable(remote)) return {};
  // Asked for a folder, a server may list its content instead.
  for (const RemoteEntry& entry : list(*remote, INTERNET_FLAG_RELOAD)) {
    if (lastName(entry.name) == lastName(*remote)) return entry;
  }
  return {};
}

std::vector<RemoteEntry> XbFTP::list(const std::string& mask, unsigned long flags) {
  if (hasLineBreak(mask)) return {};
  WIN32_FIND_DATAA found{};
  const InternetHandle search(
      KRETO_WININET(FtpFindFirstFileA)(ftpHandle_.get(), mask.c_str(), &found, flags, 0));
  if (!search) return {};

  std::vector<RemoteEntry> entries;
  do {
    entries.push_back(entryOf(std::exchange(found, {})));
  } while (KRETO_WININET(InternetFindNextFileA)(search.get(), &found));
  return entries;
}

}  // namespace kreto::programs

kreto::Value kreto::Convert<kreto::programs::RemoteEntry>::toValue(
    const programs::RemoteEntry& entry) {
  const auto& [name, size, attributes, lastWrite] = entry;
  return Array{name, size, attributes, NIL, NIL, NIL, NIL, lastWrite.date, lastWrite.timeText()};
}
