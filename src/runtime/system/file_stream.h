#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/value.h"

namespace kreto {

/// A file that is read or written from its start, piece by piece. Others may open it meanwhile.
class FileStream {
 public:
  /// `ReadAlone` opens a file only while nobody has it open for writing, nor writes it meanwhile.
  /// `WriteExisting` writes a file that is there already, such as the new file of a `Replacement`.
  enum class Mode { Read, ReadAlone, WriteExisting };

  FileStream(std::string_view path, Mode mode);
  ~FileStream() { close(); }
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;

  bool isOpen() const { return handle_ != nullptr; }
  /// Its handle, which stays the stream's.
  void* handle() const { return handle_; }
  /// Nothing when the file is not open, or Windows does not tell.
  Opt<std::int64_t> size() const;

  /// How many bytes it put into `buffer`; 0 at the end of the file and after a failure.
  size_t read(std::span<char> buffer);
  /// All of the file from the start; nothing when it is not open or cannot be read to its end.
  Opt<std::string> readAll();
  /// A failure leaves the position where it was, so that the same bytes can be written again.
  [[nodiscard]] bool write(std::string_view bytes);
  /// Returns when all that was written is on the disk.
  [[nodiscard]] bool flush();
  void close();

 private:
  void* handle_;
};

}  // namespace kreto
