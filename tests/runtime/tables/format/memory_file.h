#pragma once

#include <memory>
#include <string>

#include "common/error.h"
#include "runtime/tables/format/file.h"

namespace kreto::tables {

/// Thrown in place of a write, as if the process had been killed just before it.
struct Killed {};

/// A shared file whose content is a string of the test's.
class MemoryFile : public File {
 public:
  /// The writer is killed after `writesLeft` writes; never, when that is negative.
  explicit MemoryFile(std::string& content, int writesLeft = -1)
      : File("MEMORY", true), content_(content), writesLeft_(writesLeft) {}

  std::intptr_t handle() const override { return 0; }
  std::uint64_t size() const override { return content_.size(); }
  size_t readSome(std::uint64_t offset, std::span<char> bytes) const override {
    return offset > size() ? 0 : content_.copy(bytes.data(), bytes.size(), offset);
  }
  void write(std::uint64_t offset, std::string_view bytes) override {
    if (writesLeft_-- == 0) throw Killed();
    if (offset + bytes.size() > size()) content_.resize(offset + bytes.size());
    bytes.copy(&content_[offset], bytes.size());
  }
  void truncate(std::uint64_t size) override { content_.resize(size); }
  void flush() override {}
  bool lock(ByteRange, std::chrono::seconds) override { return true; }
  void unlock(ByteRange) override {}

 private:
  std::string& content_;
  int writesLeft_;
};

inline std::unique_ptr<File> fileOver(std::string& content, int writesLeft = -1) {
  return std::make_unique<MemoryFile>(content, writesLeft);
}

/// The sub-code of the run-time error that ends `steps`, or -1.
inline int subCodeOf(const std::function<void()>& steps) {
  const auto error = attempt(steps);
  return error ? error->subCode : -1;
}

inline bool claimAny(RecordNumber) { return true; }

}  // namespace kreto::tables
