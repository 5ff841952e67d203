#pragma once

// Whole files and folders. Nothing here tells the user anything: the caller gets the outcome.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/value.h"
#include "runtime/system/clock.h"

namespace kreto {

/// What follows the last backslash.
std::string fileNameOf(std::string_view path);
/// What precedes the last backslash; empty when there is none.
std::string folderOf(std::string_view path);
/// `path` as it resolves against the current folder.
std::string fullPath(std::string_view path);
/// The full path of the file that `path` names, links followed and letters as on the disk; nothing
/// when there is no such file.
Opt<std::string> finalPathOf(std::string_view path);

/// A folder of that name does not count.
bool fileExists(std::string_view path);
bool folderExists(std::string_view path);

/// Nothing when the file cannot be read whole.
Opt<std::string> readFile(std::string_view path);

/// What a replacement keeps of the file that it replaces.
struct OldFile {
  /// Full, links followed.
  std::string path;
  /// The owner, group and access list, where this program may read them.
  Opt<std::string> security;
};
/// The old file that `file` holds open, with the right to read its security; `path` names it.
OldFile oldFileOf(void* file, std::string_view path);

/// Gives the file this content, making it if need be. A failure leaves the old content, and nobody
/// ever sees the file half written. A read-only file is not replaced.
bool replaceFile(std::string_view path, std::string_view content);
/// The same for a file whose facts were read already, on a handle opened to read it.
bool replaceFile(OldFile old, std::string_view content);
/// Writes the content into the file itself, for a file that cannot be replaced as another program
/// holds it open, sharing its writes. Readers may see it half written. The room for what goes past
/// the old end is taken first, so that a full disk fails with the old content whole.
bool writeInPlace(std::string_view path, std::string_view content);

/// The name of a file that lies beside `target` and that `mark` tells apart: the target's with ".~"
/// and the mark, or, where that would be too long for a name, cut short with a hash of it.
std::string markedNeighbourOf(std::string_view target, std::string_view mark);

/// A new file beside `target`, which takes the target's place on `commit` and is removed otherwise.
/// Its name is the target's, ".~", `mark` and a number, cut short with a hash of the name where
/// that would be too long. Making one first removes what earlier replacements of the same target
/// and mark left behind, but puts back an old file that one set aside where its place is empty;
/// each is held from its making to its end, so that no one else can remove it meanwhile. A target
/// that is a link is the file that it leads to.
class Replacement {
 public:
  explicit Replacement(std::string_view target, std::string_view mark = "");
  explicit Replacement(OldFile old, std::string_view mark = "");
  ~Replacement();
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;

  /// The file that the new one replaces.
  const std::string& target() const { return target_; }
  /// The new file, empty; open it to write it. Empty when it could not be made.
  const std::string& path() const { return path_; }
  /// The new file must be closed. It is on the disk, with the attributes, the owner and the access
  /// list of the old one as far as this program may set them, before it takes its place, and a
  /// reader who holds the target open for a moment is waited for.
  [[nodiscard]] bool commit();

 private:
  friend bool commitTogether(std::span<Replacement* const> replacements);
  bool prepare();
  bool moveIn(bool replace);
  void release();

  std::string target_;
  /// The owner, group and access list of the old file, where this program may read them.
  Opt<std::string> oldSecurity_;
  /// The path of the new file without its number.
  std::string stem_;
  std::string path_;
  void* holder_ = nullptr;
  bool committed_ = false;
};

/// Has every replacement take its target's place, or none. A single one replaces its file in one
/// rename, which readers never miss. Of several, every old file is first set aside and held, and
/// the first target is the last to get its new file; when an old file cannot be set aside, or a
/// new one cannot take its place, all are put back as they were.
[[nodiscard]] bool commitTogether(std::span<Replacement* const> replacements);
/// Where a `commitTogether` of these targets was killed while the first was missing, gives every
/// target the old file that it set aside, and true. A set that is being replaced is left alone.
bool putBackSetAside(std::span<const std::string> targets, std::string_view mark);

/// A failure leaves an existing target as it was. A file copied onto itself stays whole. The copy
/// keeps the date of the source and is never read-only.
[[nodiscard]] bool copyFile(std::string_view source, std::string_view target);
/// Sets the date and time of a file's last change.
bool setLastWrite(std::string_view path, const Moment& moment);
bool removeFile(std::string_view path);
/// Removes the files that `listFiles` gives for `pattern`, passing over those that cannot go.
void removeFiles(std::string_view pattern);

/// One level; false when anything of that name exists.
bool makeFolder(std::string_view path);
/// Only an empty folder, or a link to a folder.
bool removeFolder(std::string_view path);

/// Ends with a backslash only in the root of a drive.
std::string currentFolder();
/// A drive alone, such as "D:", is its root.
[[nodiscard]] bool setCurrentFolder(std::string_view path);

struct FileEntry {
  std::string name;
  std::int64_t size = 0;
  Moment lastWrite;
  /// Of the letters A (archive), D (folder), H (hidden), R (read-only), S (system).
  std::string attributes;
  bool isLink = false;

  bool isFolder() const { return attributes.find('D') != std::string::npos; }
};

/// The one file or folder of that name, hidden or not.
Opt<FileEntry> findEntry(std::string_view path);

/// What matches a pattern such as "C:\DATA\*.DBF", without hidden and system entries, "." and "..".
/// The mask is matched against long names only.
std::vector<FileEntry> listFiles(std::string_view pattern);
std::vector<FileEntry> listFilesAndFolders(std::string_view pattern);
/// As `listFiles`, but nothing when the folder cannot be read to its end.
Opt<std::vector<FileEntry>> tryListFiles(std::string_view pattern);

}  // namespace kreto
