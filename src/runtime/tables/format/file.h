#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace kreto::tables {

/// The sub-codes of the run-time errors that concern a file.
enum SubCode : int {
  /// Windows refused for a reason that says nothing about the content.
  kFileRefused = 8000,
  /// Another program or workstation holds the file.
  kFileBusy = 8034,
  kFileDamaged = 8999,
};

/// Counted from 1.
using RecordNumber = std::uint32_t;

/// Where the locks lie. A lock keeps others from reading, so a shared file has to end before it.
inline constexpr std::uint32_t kLockOffset = 1'000'000'000;

/// Ends the records of a table and the text of a memo.
inline constexpr char kEndMark = '\x1A';

struct ByteRange {
  std::uint32_t offset;
  std::uint32_t length;
};

/// What the formats need of the operating system. Whatever it refuses is a run-time error.
class File {
 public:
  File(std::string path, bool shared) : path_(std::move(path)), shared_(shared) {}
  virtual ~File() = default;

  const std::string& path() const { return path_; }
  /// Whether others may have it open too.
  bool isShared() const { return shared_; }

  /// The operating system's number for the open file.
  virtual std::intptr_t handle() const = 0;
  virtual std::uint64_t size() const = 0;
  /// Gives the count of bytes read, which falls short only at the end of the file.
  virtual size_t readSome(std::uint64_t offset, std::span<char> bytes) const = 0;
  virtual void write(std::uint64_t offset, std::string_view bytes) = 0;
  virtual void truncate(std::uint64_t size) = 0;
  /// Returns when all that was written is on the disk.
  virtual void flush() = 0;
  /// False when somebody else still holds a part of the range after `patience`.
  virtual bool lock(ByteRange range, std::chrono::seconds patience) = 0;
  virtual void unlock(ByteRange range) = 0;

  /// A file that ends before these bytes do is damaged.
  void read(std::uint64_t offset, std::span<char> bytes) const;
  std::string read(std::uint64_t offset, size_t length) const;

  /// Runs `steps` while no other user of the file runs such steps; false when the turn did not come
  /// within `patience`. An error reaches its handler after the turn is over, so that a box on one
  /// screen does not hold up every workstation.
  [[nodiscard]] bool tryInTurn(std::chrono::seconds patience, const std::function<void()>& steps);
  /// The same for steps that cannot be put off: it waits long, and then fails as busy.
  void inTurn(const std::function<void()>& steps);

  [[noreturn]] void failDamaged(std::string_view how) const;
  [[noreturn]] void failFull() const;

 private:
  std::string path_;
  bool shared_;
};

[[noreturn]] void failBusy(std::string_view path);

}  // namespace kreto::tables
