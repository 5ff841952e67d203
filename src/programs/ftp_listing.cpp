// What XbFTP knows of the files on the server.

#include <algorithm>
#include <memory>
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

std::vector<RemoteEntry> XbFTP::list(const std::string& mask, unsigned long flags, bool retried) {
  if (hasLineBreak(mask)) return {};
  // Both live as long as a call that is given up.
  const auto found = std::make_shared<WIN32_FIND_DATAA>();
  const auto search = std::make_shared<HINTERNET>();
  if (!rejoin()) return {};
  const InternetReply first = ask([=, connection = ftpHandle_.get()] {
    *search = KRETO_WININET(FtpFindFirstFileA)(connection, mask.c_str(), found.get(), flags, 0);
    return *search != nullptr;
  });
  refused_ = first.isRefusal();
  if (!first.succeeded) {
    // An empty listing fails as well, and so may one whose last word came too late for Windows.
    const bool endedWell = first.kind() == InternetReply::Kind::Preliminary &&
                           awaitLastWord(/*mayBeDue=*/true, {}) == LastWord::Complete;
    return endedWell && !retried ? list(mask, flags, /*retried=*/true) : std::vector<RemoteEntry>();
  }

  DataHandle owner(*this, *search);
  std::vector<RemoteEntry> entries;
  do {
    entries.push_back(entryOf(std::exchange(*found, {})));
  } while (owner.get() && ask([=] {
                            return KRETO_WININET(InternetFindNextFileA)(*search, found.get());
                          }).succeeded);
  // A search that was given up keeps what it found; one that the server did not end well may
  // lack entries.
  if (owner.get() && owner.close() == LastWord::Failed) return {};
  return entries;
}

}  // namespace kreto::programs

kreto::Value kreto::Convert<kreto::programs::RemoteEntry>::toValue(
    const programs::RemoteEntry& entry) {
  const auto& [name, size, attributes, lastWrite] = entry;
  return Array{name, size, attributes, NIL, NIL, NIL, NIL, lastWrite.date, lastWrite.timeText()};
}
