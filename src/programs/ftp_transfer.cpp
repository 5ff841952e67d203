// The block transfers of XbFTP.

#include <algorithm>
#include <array>
#include <span>

#include "common/routine.h"
#include "programs/ftp_client.h"
#include "programs/transfer_progress.h"
#include "runtime/system/file_stream.h"
#include "runtime/system/files.h"
#include "runtime/system/windows_internet.h"

namespace kreto::programs {
namespace {

using enum TransferStatus;

constexpr std::int64_t kBlockSize = 1024;
constexpr int kDefaultTries = 3;
constexpr Hundredths kPauseAfterFailure{10};

/// False when the host, or its error handler, breaks out of the steps.
bool runsToItsEnd(const std::function<void()>& steps) {
  try {
    steps();
    return true;
  } catch (const Break&) {
    return false;
  }
}

/// The server's end of a transfer.
class RemoteFile {
 public:
  static constexpr TransferStatus kReadFailed = RemoteReadFailed;
  static constexpr TransferStatus kWriteFailed = RemoteWriteFailed;

  explicit RemoteFile(HINTERNET file) : file_(file) {}

  /// 0 when the server has no more; nothing after a failure.
  Opt<size_t> read(std::span<char> buffer) {
    DWORD count;
    const auto size = static_cast<DWORD>(buffer.size());
    if (!KRETO_WININET(InternetReadFile)(file_, buffer.data(), size, &count)) return {};
    return count;
  }

  /// Takes what was written off `bytes`, so that another try goes on behind it.
  bool write(std::string_view& bytes) {
    for (DWORD count; !bytes.empty(); bytes.remove_prefix(count)) {
      const auto size = static_cast<DWORD>(bytes.size());
      if (!KRETO_WININET(InternetWriteFile)(file_, bytes.data(), size, &count) || count == 0) {
        return false;
      }
    }
    return true;
  }

  bool hasMore() {
    char next;
    return read({&next, 1}).value_or(0) > 0;
  }

 private:
  HINTERNET file_;
};

/// This computer's end of a transfer, with the same two steps.
class LocalFile {
 public:
  static constexpr TransferStatus kReadFailed = LocalReadFailed;
  static constexpr TransferStatus kWriteFailed = LocalWriteFailed;

  explicit LocalFile(FileStream& file) : file_(file) {}

  Opt<size_t> read(std::span<char> buffer) {
    const size_t count = file_.read(buffer);
    return count > 0 ? count : Opt<size_t>();
  }

  bool write(std::string_view bytes) { return file_.write(bytes); }

 private:
  FileStream& file_;
};

/// Moves the blocks of one file, and tells the host of every block and every failed try.
class BlockCopy {
 public:
  BlockCopy(TransferProgress& progress, Opt<int> tries)
      : progress_(progress), tries_(std::max(tries.value_or(kDefaultTries), 1)) {}

  /// `Complete` when all of `size` has been moved, whatever broke the steps off afterwards.
  template <class From, class To>
  TransferStatus run(From from, To to, std::int64_t size) {
    const bool ended = runsToItsEnd([&] {
      progress_.start(size);
      while (progress_.bytesLeft() > 0 && moveBlock(from, to)) continue;
    });
    if (progress_.bytesLeft() == 0) return Complete;
    return ended ? progress_.status() : BrokenOff;
  }

 private:
  template <class From, class To>
  bool moveBlock(From& from, To& to) {
    std::array<char, kBlockSize> buffer;
    const auto wanted = static_cast<size_t>(std::min(kBlockSize, progress_.bytesLeft()));
    Opt<size_t> count;
    const auto read = [&] { return (count = from.read({buffer.data(), wanted})).has_value(); };
    if (!persist(read, From::kReadFailed) || count == 0u) return false;

    std::string_view bytes(buffer.data(), *count);
    TransferProgress::Clock::time_point writeStart;
    const auto write = [&] {
      writeStart = TransferProgress::Clock::now();
      return to.write(bytes);
    };
    if (!persist(write, To::kWriteFailed)) return false;
    progress_.blockMoved(*count, writeStart);
    return true;
  }

  template <class Step>
  bool persist(const Step& step, TransferStatus failure) {
    for (int failedTries = 0; failedTries < tries_;) {
      if (step()) {
        progress_.trySucceeded();
        return true;
      }
      progress_.tryFailed(failure, ++failedTries);
      pauseFor(kPauseAfterFailure);
    }
    return false;
  }

  TransferProgress& progress_;
  int tries_;
};

/// Whether `path` names no file yet, or one that may be written.
bool isReplaceable(const std::string& path) {
  return !findEntry(path) || FileStream(path, FileStream::Mode::WriteExisting).isOpen();
}

}  // namespace

XbFTP& XbFTP::sendFile(const Opt<std::string>& local, const Opt<std::string>& remote,
                       const Value& notify, Opt<int> tries) {
  const Routine routine("XbFTP:sendFile");
  const std::lock_guard lock(transferMutex_);
  TransferProgress progress(notify);
  progress.finish(sendBlocks(local, remote, progress, tries));
  return *this;
}

XbFTP& XbFTP::recvFile(const Opt<std::string>& remote, const Opt<std::string>& local,
                       const Value& notify, Opt<int> tries) {
  const Routine routine("XbFTP:recvFile");
  const std::lock_guard lock(transferMutex_);
  TransferProgress progress(notify);
  progress.finish(receiveBlocks(remote, local, progress, tries));
  return *this;
}

TransferStatus XbFTP::sendBlocks(const Opt<std::string>& local, const Opt<std::string>& remote,
                                 TransferProgress& progress, Opt<int> tries) {
  FileStream source(local.value_or(""), FileStream::Mode::Read);
  const Opt<std::int64_t> size = source.size();
  if (!size) return LocalFileNotOpened;
  InternetHandle target = ftpOpenFile(remote, GENERIC_WRITE);
  if (!target) return RemoteFileNotOpened;

  const TransferStatus status =
      BlockCopy(progress, tries).run(LocalFile(source), RemoteFile(target.get()), *size);
  target.reset();
  if (status != Complete) return status;

  // A write succeeds once its bytes are on their way, and closing hides the server's last word.
  const Opt<RemoteEntry> stored = findRemote(remote);
  const bool arrived = stored ? stored->size == *size : sendCommand("NOOP");
  return arrived ? Complete : RemoteWriteFailed;
}

TransferStatus XbFTP::receiveBlocks(const Opt<std::string>& remote, const Opt<std::string>& local,
                                    TransferProgress& progress, Opt<int> tries) {
  if (!isSendable(local) || !isReplaceable(*local)) return LocalFileNotOpened;
  Replacement replacement(*local);
  FileStream target(replacement.path(), FileStream::Mode::WriteNew);
  if (!target.isOpen()) return LocalFileNotOpened;
  const Opt<RemoteEntry> listed = findRemote(remote);
  if (!listed) return receiveWhole(remote, *local, progress);
  const InternetHandle file = ftpOpenFile(remote, GENERIC_READ);
  if (!file) return RemoteFileNotOpened;

  RemoteFile source(file.get());
  const TransferStatus status =
      BlockCopy(progress, tries).run(source, LocalFile(target), listed->size);
  if (status != Complete) return status;
  if (source.hasMore()) return Running;
  target.close();
  return replacement.commit() ? Complete : LocalWriteFailed;
}

// Without a size, only the whole-file command can tell the end of a file from a lost connection.
TransferStatus XbFTP::receiveWhole(const Opt<std::string>& remote, const std::string& local,
                                   TransferProgress& progress) {
  const TransferProgress::Clock::time_point start = TransferProgress::Clock::now();
  if (!getFile(remote, local)) return RemoteFileNotOpened;
  const std::int64_t size = findEntry(local).value_or(FileEntry()).size;
  runsToItsEnd([&] {
    progress.start(size);
    if (size > 0) progress.blockMoved(size, start);
  });
  return Complete;
}

InternetHandle XbFTP::ftpOpenFile(const Opt<std::string>& remote, unsigned long access) {
  if (!isSendable(remote)) return {};
  return InternetHandle(KRETO_WININET(FtpOpenFileA)(ftpHandle_.get(), remote->c_str(), access,
                                                    FTP_TRANSFER_TYPE_BINARY, 0));
}

}  // namespace kreto::programs
