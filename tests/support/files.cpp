/*
 * Prepares and inspects the files, folders, links and drives that tests work on. Paths come in
 * code page 1250 and are turned to UTF-16 for Windows' wide functions. A refused job on a file
 * goes through `check`, which throws with the Windows error number, so a test does not run on with
 * a half-made setting. What Windows cannot do itself, links and closed folders, is left to
 * programs of the system under Wine, whose results are waited for.
 */
#include "support/files.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "support/encoding.h"
#include "support/wait.h"

namespace kreto::test {
namespace {

using File = std::unique_ptr<void, decltype(&CloseHandle)>;

// Lets the programs under test read, write and even delete a file while a helper has it open.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

void check(bool done, const char* job, const std::string& path) {
  if (done) return;
  // Fetched before the message is put together, as later calls could change it.
  const std::string error = std::to_string(GetLastError());
  throw std::runtime_error(std::string("cannot ") + job + " " + path + ": Windows error " + error);
}

// Without the backup flag, Windows would open files only and refuse folders.
File open(const std::string& path, DWORD access, DWORD creation = OPEN_EXISTING,
          DWORD sharing = kShareAll) {
  const HANDLE file = CreateFileW(toUtf16(path).c_str(), access, sharing, nullptr, creation,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  check(file != INVALID_HANDLE_VALUE, "open", path);
  return {file, CloseHandle};
}

// "E:\A\B.INI" makes "E:\A"; a bare file name has no parent and makes nothing.
void makeParent(const std::string& path) {
  const auto end = path.find_last_of("\\/");
  if (end != path.npos && end > 0) makeFolder(path.substr(0, end));
}

}  // namespace

void writeFile(const std::string& path, std::string_view content) {
  makeParent(path);
  DWORD written = 0;
  const File file = open(path, GENERIC_WRITE, CREATE_ALWAYS);
  check(WriteFile(file.get(), content.data(), content.size(), &written, nullptr), "write", path);
}

std::string readFile(const std::string& path) {
  const File file = open(path, GENERIC_READ);
  // The size is only the room for reading; the count that was really read sets the final length.
  std::string content(GetFileSize(file.get(), nullptr), 0);
  DWORD read = 0;
  check(ReadFile(file.get(), content.data(), content.size(), &read, nullptr), "read", path);
  content.resize(read);
  return content;
}

void duplicateFile(const std::string& from, const std::string& to) {
  makeParent(to);
  // FALSE lets the copy replace a file that is already there.
  check(CopyFileW(toUtf16(from).c_str(), toUtf16(to).c_str(), FALSE), "copy to", to);
}

void eraseFile(const std::string& path) {
  check(DeleteFileW(toUtf16(path).c_str()), "erase", path);
}

bool exists(const std::string& path) {
  // True for folders as well as files.
  return GetFileAttributesW(toUtf16(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void makeFolder(const std::string& path) {
  // The backslash makes the question one about a folder. It also ends the recursion with
  // `makeParent`: for "E:\VEZA" the parent is "E:", and "E:\" exists.
  if (exists(path + "\\")) return;
  makeParent(path);
  // If another program makes the folder between the check and this call, the call fails but the
  // folder is there, which is enough.
  check(CreateDirectoryW(toUtf16(path).c_str(), nullptr) || exists(path), "make", path);
}

/// A program of the system under Wine has no process that Windows could wait for: the caller waits
/// for what it does.
void startSystemProgram(const wchar_t* program, const std::string& command,
                        const std::string& folder) {
  STARTUPINFOW startup{.cb = sizeof startup};
  PROCESS_INFORMATION started;
  std::wstring line = toUtf16(command);
  // CreateProcessW may write into its command line, so it gets a buffer of its own and not a
  // constant.
  check(CreateProcessW(program, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       toUtf16(folder).c_str(), &startup, &started),
        "start a program in", folder);
  // Closing the handles does not end the program; it runs on by itself.
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
}

void makeLink(const std::string& folder, const std::string& name, const std::string& target) {
  // The link is made from within `folder`, so a relative target counts from there.
  startSystemProgram(L"Z:\\bin\\ln", "ln -s \"" + target + "\" \"" + name + "\"", folder);
  waitUntil([&] { return exists(folder + "\\" + name); }, "the link");
}

namespace {

/// The system program tells that it is done by a file beside the folder, as it can make none in it.
void setTakesNewFiles(const std::string& folder, bool takes) {
  // "E:\ZATVOREN" splits into "E:\" and "ZATVOREN", and the sign of completion becomes
  // "E:\ZATVOREN.chattr".
  const size_t backslash = folder.rfind('\\');
  const std::string parent = folder.substr(0, backslash + 1);
  const std::string name = folder.substr(backslash + 1);
  const std::string done = name + ".chattr";
  startSystemProgram(L"Z:\\bin\\sh",
                     "sh -c \"chattr " + std::string(takes ? "-i" : "+i") + " '" + name +
                         "' && touch '" + done + "'\"",
                     parent);
  waitUntil([&] { return exists(parent + done); }, "the folder's new rule");
  // Left behind, it would end the next wait before the rule had changed.
  eraseFile(parent + done);
}

}  // namespace

// The rule lasts as long as this object; the destructor lifts it, so that the folder can be filled
// or cleared again.
FolderThatTakesNoNewFile::FolderThatTakesNoNewFile(const std::string& folder) : folder_(folder) {
  setTakesNewFiles(folder_, false);
}

FolderThatTakesNoNewFile::~FolderThatTakesNoNewFile() { setTakesNewFiles(folder_, true); }

std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW entry;
  const HANDLE search = FindFirstFileW(toUtf16(folder + "\\*").c_str(), &entry);
  // A folder that cannot be searched gives an empty list, not an exception.
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = fromUtf16(entry.cFileName);
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  // File systems list names in different orders, and tests compare the whole list.
  std::ranges::sort(names);
  return names;
}

void setFileDate(const std::string& path, int year, int month, int day, int hour, int minute,
                 int second) {
  // The third field is the day of the week, which the conversion ignores.
  const SYSTEMTIME local{WORD(year), WORD(month),  0,           WORD(day),
                         WORD(hour), WORD(minute), WORD(second)};
  SYSTEMTIME universal;
  FILETIME time;
  // The date is taken in the computer's own time zone. Only the time of the last write is set; the
  // two null pointers leave creation and last access alone.
  check(TzSpecificLocalTimeToSystemTime(nullptr, &local, &universal) &&
            SystemTimeToFileTime(&universal, &time) &&
            SetFileTime(open(path, FILE_WRITE_ATTRIBUTES).get(), nullptr, nullptr, &time),
        "date", path);
}

void setReadOnly(const std::string& path, bool readOnly) {
  // NORMAL stands for no other attribute, so lifting the protection clears the others too.
  const DWORD attributes = readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL;
  check(SetFileAttributesW(toUtf16(path).c_str(), attributes), "protect", path);
}

// Sharing 0 refuses every other opening of the file until `release`, and fails here if somebody
// has it open already in a conflicting way.
HeldFile::HeldFile(const std::string& path)
    : handle_(open(path, GENERIC_READ, OPEN_EXISTING, 0).release()) {}

void HeldFile::release() {
  if (handle_) CloseHandle(handle_);
  // Null marks the handle as closed, so a second call does nothing.
  handle_ = nullptr;
}

std::string smallDrive() { return environmentVariable("KRETO_SMALL_DRIVE"); }

std::uint64_t smallDriveBytes() {
  // The leading 0 makes an unset variable read as 0 where `stoull` would throw; "4096" becomes
  // "04096", which is still 4096 in decimal.
  return std::stoull("0" + environmentVariable("KRETO_SMALL_DRIVE_BYTES"));
}

std::string whyNoSmallDrive() {
  const std::string reason = environmentVariable("KRETO_NO_SMALL_DRIVE");
  return reason.empty() ? "the test was not started by scripts/on_station" : reason;
}

// A write that fails may still have written a part, so it is tried again with less until a single
// byte does not fit.
std::uint64_t fillDrive(const std::string& path, std::uint64_t room) {
  makeParent(path);
  const File file = open(path, GENERIC_WRITE, CREATE_ALWAYS);
  const std::string block(1 << 16, 'F');
  std::uint64_t size = 0;
  // Starts with 65536 bytes and halves after each write that falls short, 32768, 16384 and so on
  // down to 1; the next halving gives 0 and ends the loop.
  for (DWORD length = block.size(); length > 0;) {
    DWORD written = 0;
    const bool done = WriteFile(file.get(), block.data(), length, &written, nullptr);
    size += written;
    if (!done || written < length) length /= 2;
  }
  if (room == 0) return size;
  // Also keeps the unsigned subtraction below from wrapping round.
  check(room <= size, "leave that much room on the drive of", path);
  // With 1000000 bytes written and a room of 4096, the file is cut to 995904.
  size -= room;
  const LARGE_INTEGER end{.QuadPart = static_cast<LONGLONG>(size)};
  check(SetFilePointerEx(file.get(), end, nullptr, FILE_BEGIN) && SetEndOfFile(file.get()),
        "shorten", path);
  return size;
}

std::uint64_t freeBytes(const std::string& drive) {
  ULARGE_INTEGER free;
  check(GetDiskFreeSpaceExW(toUtf16(drive + "\\").c_str(), &free, nullptr, nullptr), "measure",
        drive);
  return free.QuadPart;
}

std::string environmentVariable(const std::string& name) {
  // The first call counts the closing zero and the second does not: for a value of 6 characters
  // they return 7 and 6, so the zero is cut off. An unset variable gives 0 both times and so an
  // empty text.
  std::wstring value(GetEnvironmentVariableW(toUtf16(name).c_str(), nullptr, 0), 0);
  value.resize(GetEnvironmentVariableW(toUtf16(name).c_str(), value.data(), value.size()));
  return fromUtf16(value);
}

std::string testProgramPath() {
  wchar_t path[MAX_PATH];
  // Cutting three letters keeps the backslash after "UNC", so "UNC\server\a.exe" becomes
  // "\\server\a.exe".
  const std::string name = fromUtf16({path, GetModuleFileNameW(nullptr, path, MAX_PATH)});
  // Wine begins the name of a program on a share with "UNC\" in place of two backslashes.
  return name.starts_with("UNC\\") ? '\\' + name.substr(3) : name;
}

std::string exampleProgram(const std::string& fileName) {
  return environmentVariable("KRETO_BIN") + "\\" + fileName;
}

std::string parallelPortOutput() { return readFile(environmentVariable("KRETO_LPT1")); }

}  // namespace kreto::test
