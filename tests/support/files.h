#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Files by way of Windows alone, so that a test does not check the library with the library. Paths
// are in code page 1250. A helper that cannot do its job throws, which fails the test.

namespace kreto::test {

/// Where each test starts: its program folder and current folder, an empty second drive and an
/// empty share.
inline const std::string kProgramFolder = "C:\\PAKET";
inline const std::string kSecondDrive = "E:";
inline const std::string kShare = "\\\\SRV\\DATA";

/// A drive of its own that a test may fill, such as "F:", of `smallDriveBytes()`; empty where the
/// station could not mount one, and then `whyNoSmallDrive()` says why.
std::string smallDrive();
std::uint64_t smallDriveBytes();
std::string whyNoSmallDrive();
/// Writes the file until its drive is full to the last byte, or has only `room` left, and gives its
/// size. The drive hands out pages of 4 KiB.
std::uint64_t fillDrive(const std::string& path, std::uint64_t room = 0);
std::uint64_t freeBytes(const std::string& drive);

/// Makes the missing folders on the way.
void writeFile(const std::string& path, std::string_view content = "");
std::string readFile(const std::string& path);
void duplicateFile(const std::string& from, const std::string& to);
void eraseFile(const std::string& path);
/// A file or a folder.
bool exists(const std::string& path);
void makeFolder(const std::string& path);
/// A link of the system under Wine, which shows it as a Windows link: Wine makes none itself.
/// `target` is a Unix path, relative to `folder` or whole, of a file or folder that exists.
void makeLink(const std::string& folder, const std::string& name, const std::string& target);

/// While it lives, the folder takes no new file, and nobody removes or renames one in it, even
/// with every right, while its files can still be written.
class FolderThatTakesNoNewFile {
 public:
  explicit FolderThatTakesNoNewFile(const std::string& folder);
  ~FolderThatTakesNoNewFile();
  FolderThatTakesNoNewFile(const FolderThatTakesNoNewFile&) = delete;
  FolderThatTakesNoNewFile& operator=(const FolderThatTakesNoNewFile&) = delete;

 private:
  std::string folder_;
};
/// The names of the files and folders in it, sorted.
std::vector<std::string> namesIn(const std::string& folder);

/// The time of the last change, in local time.
void setFileDate(const std::string& path, int year, int month, int day, int hour = 12,
                 int minute = 0, int second = 0);
void setReadOnly(const std::string& path, bool readOnly = true);

/// Keeps an existing file open and shares it with nobody.
class HeldFile {
 public:
  explicit HeldFile(const std::string& path);
  ~HeldFile() { release(); }
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;

  void release();

 private:
  void* handle_;
};

/// Empty when it is not set.
std::string environmentVariable(const std::string& name);
std::string testProgramPath();
/// The path of a built program of examples/, such as "KRETOEVAL.EXE".
std::string exampleProgram(const std::string& fileName);
/// Everything that has been written to LPT1.
std::string parallelPortOutput();

}  // namespace kreto::test
